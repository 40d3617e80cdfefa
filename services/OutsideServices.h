#pragma once

#include <functional>
#include <string>

#include "sdk/ServiceSettings.h"
#include "sdk/local/LocalServices.h"

class Device;
struct EngineOptions;

/// The game's line to the outside services: their stand-ins and the build's settings. Only one exists at a time.
class OutsideServices {
public:
    /// `witness` may be empty; it sees everything that is reported.
    OutsideServices(Device& device, const EngineOptions& options, std::function<void(const sdk::Event&)> witness);
    ~OutsideServices();
    static OutsideServices& Current();

    const sdk::ServiceSettings settings;
    sdk::LocalServices local;
};

/// The services as the wrappers know them.
inline sdk::Services Sdk() { return OutsideServices::Current().local.Interfaces(); }
/// A key, ad unit or token from Xml/Services.xml.
inline const std::string& ServiceSetting(const std::string& name) {
    return OutsideServices::Current().settings.Get(name);
}
