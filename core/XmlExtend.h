#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"

enum class XmlPathType { Content, Local, Resources };

namespace XmlExtend {

/// Loads `document` and returns the elements of its root `rootname`. `path` is the XML itself, a file in the data
/// folder or a built-in one under "Xml/". Throws ResourceError.
std::vector<pugi::xml_node> GetXmlNodeList(std::shared_ptr<XmlFile>& document, const std::string& path,
                                           std::string_view rootname, XmlPathType type);

}  // namespace XmlExtend
