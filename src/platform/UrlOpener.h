#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix {

/// Hands web addresses to the device's browser or store app.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// The provided opener, else a `RecordingUrlOpener`.
    static UrlOpener& Instance();

    /// Opens an http or https address. Anything else is refused, since addresses come from downloads.
    bool Open(const std::string& address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

/// Opens nothing and remembers what it was asked for.
class RecordingUrlOpener : public UrlOpener {
public:
    static RecordingUrlOpener& Instance();

    std::vector<std::string> opened;

private:
    bool Launch(const std::string& address) override;
};

/// The desktop's own browser.
class SystemUrlOpener : public UrlOpener {
    bool Launch(const std::string& address) override;
};

/// Whether it begins with "http://" or "https://", in any case, and has no blank or control character.
bool IsWebAddress(std::string_view address);
/// An app's page in the store that the deployment setting "storeUrl" names.
std::string StorePageAddress(std::string_view packageName);

}  // namespace Tovrenix
