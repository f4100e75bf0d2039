#pragma once
// Switches the process to a comma-decimal locale for the scope: the C++ global locale always
// (a facet with ',' decimals and '.' groups), the C locale when such a locale is installed.
// Texts that must not depend on the player's language are checked inside one.
#include <clocale>
#include <locale>
#include <string>

namespace test {

class ForeignLocale {
public:
    ForeignLocale()
        : previousCpp_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
        const char* c = std::setlocale(LC_ALL, nullptr);
        previousC_ = c ? c : "C";
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                cLocaleChanged_ = true;
                break;
            }
    }
    ~ForeignLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousCpp_);
    }
    ForeignLocale(const ForeignLocale&) = delete;
    ForeignLocale& operator=(const ForeignLocale&) = delete;

    bool CLocaleChanged() const { return cLocaleChanged_; }

private:
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previousCpp_;
    std::string previousC_;
    bool cLocaleChanged_ = false;
};

}  // namespace test
