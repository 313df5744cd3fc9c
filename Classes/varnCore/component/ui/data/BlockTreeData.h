#pragma once

#include <map>
#include <string>

namespace varnCore {

/// A node of a form's element tree. Children are visited in name order, never in file order.
struct BlockTreeData {
    std::string name;
    std::string fatherName;
    std::map<std::string, const BlockTreeData*> children;
};

} // namespace varnCore
