#include "dialogs/general/LastError.h"

#include "platform/base/MessageBox.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>

namespace
{
constexpr size_t kMaxSystemText = 512;

bool IsAscii(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Characters Windows-1252 lacks are approximated; false when the character set is unknown or the
// text is not valid in it.
bool ToWindows1252(const std::string& text, const char* lpszCodeset, std::string& converted)
{
    const iconv_t conversion = iconv_open("WINDOWS-1252//TRANSLIT", lpszCodeset);
    if (conversion == reinterpret_cast<iconv_t>(-1))
        return false;
    converted.assign(text.size() * 4 + 1, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = converted.data();
    size_t outLeft = converted.size();
    const bool ok = iconv(conversion, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    iconv_close(conversion);
    converted.resize(converted.size() - outLeft);
    return ok;
}

// The text of nErrno under the messages and characters of the named locale ("" for the user's
// environment), as Windows-1252; nullopt when the locale is unknown or its text cannot be converted.
std::optional<std::string> ErrorTextIn(int nErrno, const char* lpszLocale)
{
    const locale_t locale =
        newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, lpszLocale, static_cast<locale_t>(nullptr));
    if (!locale)
        return std::nullopt;
    const locale_t previous = uselocale(locale);
    char buffer[kMaxSystemText];
    const std::string text = strerror_r(nErrno, buffer, sizeof buffer);
    const std::string codeset = nl_langinfo(CODESET);
    uselocale(previous);
    freelocale(locale);
    if (IsAscii(text))
        return text;
    std::string converted;
    if (!ToWindows1252(text, codeset.c_str(), converted))
        return std::nullopt;
    return converted;
}

void ShowErrorBox(int nErrno, LPCTSTR lpszCaption)
{
    MessageBox(nullptr, SystemErrorText(nErrno), lpszCaption, MB_OK | MB_ICONINFORMATION);
}
} // namespace

CString SystemErrorText(int nErrno)
{
    // The C locale always exists and writes plain ASCII.
    const std::optional<std::string> text = ErrorTextIn(nErrno, "");
    return (text ? *text : ErrorTextIn(nErrno, "C").value_or(std::string())).c_str();
}

void ShowLastError()
{
    ShowErrorBox(errno, "GetLastError");
}

void ReportLastError(BOOL bOk)
{
    if (!bOk)
        ShowErrorBox(errno, "Error");
}
