/*
 * Sends a milestone to the backend and to attribution under one shared name.
 */
#include "services/MilestoneReporter.h"

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/EventLogger.h"

REGISTER_COMPONENT(MilestoneReporter);

void MilestoneReporter::Report(const std::string& eventName, std::string_view info) {
    EventLogger::LogBackendEvent(eventName);
    // StartLevel5, for example, looks up the setting StartLevel5Token.
    Sdk().attribution.TrackEvent(ServiceSetting(eventName + "Token"));
    Log::Info("tap:{}", info);
}
