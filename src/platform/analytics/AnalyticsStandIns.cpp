#include "engine/Application.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsSinks.h"
#include "platform/analytics/AttributionClients.h"

namespace Tovrenix {
namespace {

void Record(std::string sink, std::string name, EventParameters params = {}) {
    AnalyticsJournal::Instance().Append(std::move(sink), std::move(name), std::move(params));
}

struct FacebookStandIn : FacebookAppEvents {
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
        Record("facebook", name, parameters);
    }
    // The amount and the currency come first, then the caller's parameters in their order. 499,
    // "USD" and an "item" give amount, currency, item. A repeated key stays twice, since the list
    // is a plain vector.
    void LogPurchase(int amount, const std::string& currency, const EventParameters& parameters) override {
        EventParameters all{{"amount", amount}, {"currency", currency}};
        all.insert(all.end(), parameters.begin(), parameters.end());
        Record("facebook", "@purchase", std::move(all));
    }
};

struct EngineStandIn : EngineAnalytics {
    void CustomEvent(const std::string& name, const EventParameters& parameters) override {
        Record("engine", name, parameters);
    }
    void Transaction(const std::string& productId, int amount, const std::string& currency) override {
        Record("engine", "@transaction",
               {{"product", productId}, {"amount", amount}, {"currency", currency}});
    }
};

struct AppStandIn : AppAnalytics {
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        Record("app", name, parameters);
    }
    // The property's name becomes the key. A second value for it adds a record and leaves the
    // first one in the journal.
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Record("app", "@property", {{name, value}});
    }
    void SetUserId(const std::string& id) override { Record("app", "@user", {{"id", id}}); }
};

struct NamedEventStandIn : NamedEventAttribution {
    // The second argument stays unnamed because it is a secret, which must not reach the journal.
    void Start(const std::string& packageName, const std::string&) override {
        Record("attribution-named", "@start", {{"package", packageName}});
    }
    void TrackEvent(const std::string& name, const EventParameters& values) override {
        Record("attribution-named", name, values);
    }
};

struct TokenEventStandIn : TokenEventAttribution {
    void Start(const std::string& account, const std::string&) override {
        Record("attribution-token", "@start", {{"account", account}});
    }
    void TrackEvent(const std::string& token) override { Record("attribution-token", token); }
};

template <class Service, class StandIn>
Service& ProvidedOr() {
    Services& services = App().services;
    if (Service* provided = services.Find<Service>()) return *provided;
    return services.Provide<Service>(std::make_shared<StandIn>());
}

}  // namespace

FacebookAppEvents& FacebookAppEvents::Instance() {
    return ProvidedOr<FacebookAppEvents, FacebookStandIn>();
}

EngineAnalytics& EngineAnalytics::Instance() {
    return ProvidedOr<EngineAnalytics, EngineStandIn>();
}

AppAnalytics& AppAnalytics::Instance() {
    return ProvidedOr<AppAnalytics, AppStandIn>();
}

NamedEventAttribution& NamedEventAttribution::Instance() {
    return ProvidedOr<NamedEventAttribution, NamedEventStandIn>();
}

TokenEventAttribution& TokenEventAttribution::Instance() {
    return ProvidedOr<TokenEventAttribution, TokenEventStandIn>();
}

}  // namespace Tovrenix
