/*
 * Holds the two loaded screen files and answers look-ups by name or index. Names lead through
 * nested maps to a form and element index, which then selects the block values; control values
 * come from pools by index. Both files start out empty rather than null, so look-ups work before
 * anything is loaded. Pointers and references handed out point into the loaded files.
 */
#include "varnCore/component/ui/data/ScreenData.h"

#include "varnCore/component/core/InputStream.h"
#include "varnCore/component/ui/data/ControlFile.h"
#include "varnCore/component/ui/data/FormFile.h"

namespace varnCore {

namespace {

template <class File>
void load(std::unique_ptr<File>& target, const std::string& path) {
    InputStream stream(path);
    if (!stream.checkLoaded()) {
        return;
    }
    // Reading goes into a fresh object, so a file found to be damaged halfway leaves the earlier
    // contents whole.
    auto file = std::make_unique<File>();
    file->read(stream);
    if (!stream.isDamaged()) {
        // This frees the previous file, and with it the tree nodes, controls and indices that
        // callers may still point to.
        target = std::move(file);
    }
}

// Accepts a null table so that look-ups can be nested: an unknown form gives null, and the element
// look-up passes that on.
template <class Value>
const Value* lookUp(const std::map<std::string, Value>* table, const std::string& name) {
    if (table == nullptr) {
        return nullptr;
    }
    const auto entry = table->find(name);
    return entry != table->end() ? &entry->second : nullptr;
}

// Tries the direct children first, then searches below each child in turn until something is
// found. The starting node itself is not compared, so a form's root is not found by its own name.
const BlockTreeData* findBelow(const BlockTreeData& node, const std::string& name) {
    const BlockTreeData* found = valueOr(node.children, name, nullptr);
    for (auto child = node.children.begin(); found == nullptr && child != node.children.end(); ++child) {
        found = findBelow(*child->second, name);
    }
    return found;
}

} // namespace

ScreenData::ScreenData() : forms_(std::make_unique<FormFile>()), controls_(std::make_unique<ControlFile>()) {}

// Defined here because the unique_ptr members need the complete FormFile and ControlFile to delete
// them, and the header only declares those.
ScreenData::~ScreenData() = default;

void ScreenData::initUIDataWithFile(const std::string& path) {
    load(forms_, path);
}

void ScreenData::initUIControlDataWithFile(const std::string& path) {
    load(controls_, path);
}

std::int16_t ScreenData::getBlockDataByType(int formIndex, int elementIndex, FormDataType type) const {
    // An index outside its list yields an empty item for the next step, so the pair -1, -1 of an
    // unknown element needs no check of its own.
    return itemOrEmpty(itemOrEmpty(itemOrEmpty(forms_->blocks, formIndex), elementIndex),
                       static_cast<int>(type));
}

std::int16_t ScreenData::getBlockDataByType(const std::string& formName, const std::string& elementName,
                                            FormDataType type) const {
    const UIDataIndex& index = getUIDataIndexByName(formName, elementName);
    return getBlockDataByType(index.formIndex, index.elementIndex, type);
}

engine::Rect ScreenData::getBlockRect(const std::string& formName, const std::string& elementName) const {
    // The names are resolved once for all four values.
    const UIDataIndex& index = getUIDataIndexByName(formName, elementName);
    const auto value = [&](FormDataType type) -> float {
        return getBlockDataByType(index.formIndex, index.elementIndex, type);
    };
    return {value(FormDataType::X), value(FormDataType::Y), value(FormDataType::Width),
            value(FormDataType::Height)};
}

const std::string& ScreenData::getAniFileNameByUIAniID(int id) const {
    // Static because the result is a reference, as with kNowhere below.
    static const std::string kUnknown = "unknownFile";
    const std::string* name = findItem(forms_->animationNames, id);
    return name != nullptr ? *name : kUnknown;
}

const ScreenData::UIDataIndex& ScreenData::getUIDataIndexByName(const std::string& formName,
                                                                const std::string& elementName) const {
    static const UIDataIndex kNowhere;
    const UIDataIndex* index = lookUp(lookUp(&forms_->indices, formName), elementName);
    return index != nullptr ? *index : kNowhere;
}

const BlockTreeData* ScreenData::getFormTree(const std::string& formName) const {
    return valueOr(forms_->roots, formName, nullptr);
}

const BlockTreeData* ScreenData::getBlockTreeDataByName(const std::string& formName,
                                                        const std::string& elementName) const {
    const BlockTreeData* root = getFormTree(formName);
    return root != nullptr ? findBelow(*root, elementName) : nullptr;
}

const FormControls* ScreenData::getFormControls(const std::string& formName) const {
    return lookUp(&controls_->forms, formName);
}

const UISourceControlData* ScreenData::getControl(const std::string& formName,
                                                  const std::string& elementName) const {
    return lookUp(getFormControls(formName), elementName);
}

int ScreenData::getControlIntDataByFindIndex(int index) const {
    // ElementData passes -1 for a property that the control lacks and relies on a neutral answer,
    // here and in the three getters below.
    return controls_->ints.get(index);
}

std::uint32_t ScreenData::getControlUIntDataByFindIndex(int index) const {
    return controls_->uints.get(index);
}

float ScreenData::getControlFloatDataByFindIndex(int index) const {
    return controls_->floats.get(index);
}

std::string ScreenData::getControlStringDataByFindIndex(int index) const {
    return controls_->strings.get(index);
}

} // namespace varnCore
