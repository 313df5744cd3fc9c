/*
 * Reads the binary form file into block values, name indices and element trees. The stream has no
 * random access here, so each part must be read or skipped in file order: animation names, group
 * table, forms. Each form is read whole before link() joins its nodes into a tree.
 */
#include "varnCore/component/ui/data/FormFile.h"

#include "varnCore/component/core/Tables.h"
#include "varnCore/component/editorData/RecordReading.h"

namespace varnCore {

namespace {

constexpr std::int16_t kLongRecord = 3;
constexpr std::size_t kShortRecordValues = 22;
constexpr std::size_t kLeastElementBytes = 4 + 2 * kShortRecordValues;

FormFile::BlockValues readBlockValues(InputStream& stream) {
    FormFile::BlockValues values{};
    // The kind in values[0] is read in the first round, before it decides about the last three. A
    // record of another kind than 3 ends after 22 values, so ThirdAnimationId (22) and ThirdAction
    // (23) become -1.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] =
            i < kShortRecordValues || values[0] == kLongRecord ? stream.ReadJInt16() : std::int16_t{-1};
    }
    return values;
}

void skipGroupTable(InputStream& stream) {
    for (std::size_t left = stream.ReadCount(4); left > 0; --left) {
        stream.skip(2 * stream.ReadCount(2));
        stream.ReadStringUTF8();
    }
}

/// An element whose father is named but absent is linked nowhere, and so is never built.
void link(BlockTreeData& root, const std::map<std::string, BlockTreeData*>& nodes) {
    // Needs the complete map, because a child may stand before its father in the file.
    for (const auto& [name, node] : nodes) {
        if (BlockTreeData* father =
                node->fatherName.empty() ? &root : valueOr(nodes, node->fatherName, nullptr)) {
            father->children[name] = node;
        }
    }
}

} // namespace

void FormFile::read(InputStream& stream) {
    animationNames = readList(stream, 2, &InputStream::ReadStringUTF8);
    skipGroupTable(stream);
    for (std::size_t left = stream.ReadCount(4); left > 0; --left) {
        readForm(stream);
    }
}

void FormFile::readForm(InputStream& stream) {
    const int formIndex = static_cast<int>(blocks.size());
    const int elementCount = static_cast<int>(stream.ReadCount(kLeastElementBytes));
    // This reference outlasts the emplace_back calls below, since a deque does not move its items
    // when it grows at the end.
    BlockTreeData& root = nodes_.emplace_back(BlockTreeData{stream.ReadStringUTF8(), {}, {}});
    std::vector<BlockValues>& values = blocks.emplace_back();
    std::map<std::string, BlockTreeData*> nodesByName;
    for (int element = 0; element < elementCount; ++element) {
        const std::string name = stream.ReadStringUTF8();
        const std::string fatherName = stream.ReadStringUTF8();
        // The first record describes the form itself.
        if (element > 0) {
            nodesByName[name] = &nodes_.emplace_back(BlockTreeData{name, fatherName, {}});
        }
        if (!name.empty()) {
            // Of several elements with one name, insert keeps the first.
            indices[root.name].insert({name, {formIndex, element, fatherName}});
        }
        // Nameless elements are stored too, so that a position in this list stays equal to the
        // element index.
        values.push_back(readBlockValues(stream));
    }
    link(root, nodesByName);
    roots[root.name] = &root;
}

} // namespace varnCore
