/*
 * Sends a web request for the device's location and turns the answer into an OnCountryDetected
 * event. Listeners must subscribe before the answer arrives, since the result is not kept.
 */
#include "product/services/detect_country.h"

#include "product/services/service_config.h"

namespace Zarn {

void DetectCountry::Describe(Class<DetectCountry>& c) {
    c.Method<&DetectCountry::StartDetection>("StartDetection");
}

void DetectCountry::StartDetection() {
    client.Send({ServiceConfig::Current().geoIpHost + "/json/"},
                std::bind_front(&DetectCountry::Answered, this));
}

void DetectCountry::Answered(const WebResponse& response) {
    try {
        if (response.IsOk())
            return OnCountryDetected.Raise(Value::Parse(response.body).At("country_code").AsString());
    } catch (const std::exception&) {
        // The country stays open, which is an answer too.
    }
    // Reached after a bad status or an exception; a success has returned above.
    OnCountryDetected.Raise("");
}

}  // namespace Zarn
