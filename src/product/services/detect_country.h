#pragma once

#include "engine/web/web_client.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Asks a geo-IP service which country the device is in.
class DetectCountry final : public Behaviour {
public:
    static void Describe(Class<DetectCountry>& c);

    void StartDetection();

    /// With the two-letter code; with the empty text after any failure, a handler's included.
    Event<const std::string&> OnCountryDetected;

private:
    void Answered(const WebResponse& response);

    WebClient client;
};

/// Stands where an advertisement would. There are none, so it hides itself.
class HideIfAdsUnavailable final : public ClickableInject {
    void OnEnable() override { Object().SetActive(false); }
};

}  // namespace Zarn
