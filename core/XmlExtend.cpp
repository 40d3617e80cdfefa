/*
 * Gets a document from one of three sources and collects the elements directly under its root,
 * passing over comments and text. The returned nodes are only handles into the document, so the
 * caller must keep `document` alive for as long as it uses them.
 */
#include "core/XmlExtend.h"

#include "engine/Engine.h"

std::vector<pugi::xml_node> XmlExtend::GetXmlNodeList(std::shared_ptr<XmlFile>& document, const std::string& path,
                                                      std::string_view rootname, XmlPathType type) {
    switch (type) {
        case XmlPathType::Content:
            document = std::make_shared<XmlFile>("text", path);
            break;
        case XmlPathType::Local:
            // The extension is added here, so `path` comes without it.
            document = XmlFile::Load(Engine::Current().dataFolder / (path + ".xml"));
            break;
        case XmlPathType::Resources:
            document = Engine::Current().resources.LoadXml("Xml/" + path);
            break;
    }
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : document->Root(rootname).children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}
