#include "values/text/TextUtils.h"

#include "values/text/LanguageStrings.h"

void TrimLeft(CString& text)
{
    text.TrimLeft();
}
void TrimRight(CString& text)
{
    text.TrimRight();
}

void Trim(CString& text)
{
    TrimLeft(text);
    TrimRight(text);
}

CString& AssignText(CString& target, const CString& text)
{
    target = text;
    return target;
}

CString GetField(const CString& text, int n, TCHAR chSeparator)
{
    if (n < 1)
        return CString();
    int start = 0;
    for (int field = 1; field < n; ++field)
    {
        const int sep = text.Find(chSeparator, start);
        if (sep < 0)
            return CString();
        start = sep + 1;
    }
    const int end = text.Find(chSeparator, start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

void DeleteChar(CString& text, int nIndex)
{
    if (nIndex >= 0 && nIndex < text.GetLength())
        text.Delete(nIndex);
}

int RemoveChar(CString& text, TCHAR ch)
{
    return text.Remove(ch);
}

void FillChar(CString& text, TCHAR ch, int nCount)
{
    text = CString(ch, nCount);
}

int FindText(const CString& text, int nStart, const CString& pattern)
{
    if (nStart < 0 || nStart > text.GetLength())
        return -1;
    return text.Find(pattern, nStart);
}

CString LabelTabInt(UINT nId, int nValue)
{
    CString s;
    s.Format("%s\t%i", LoadLanguageString(nId), nValue);
    return s;
}

CString LabelTabText(UINT nId, const CString& text)
{
    return LoadLanguageString(nId) + "\t" + text;
}

int AppendString(CStringArray& array, const CString& text)
{
    return static_cast<int>(array.Add(text));
}

namespace
{
// Splits at every character that ends an element; keeps empty elements only when asked to.
template <class IsEnd> void Split(const CString& text, CStringArray& array, IsEnd isEnd, bool keepEmpty)
{
    array.RemoveAll();
    int start = 0;
    const int length = text.GetLength();
    for (int i = 0; i <= length; ++i)
    {
        if (i < length && !isEnd(text[i]))
            continue;
        if (i == length && start == length)
            break; // an empty text, or nothing after the last separator
        if (keepEmpty || i > start)
            array.Add(text.Mid(start, i - start));
        start = i + 1;
    }
}
} // namespace

BOOL SplitLines(const CString& text, CStringArray& array)
{
    Split(
        text, array, [](TCHAR c) { return c == '\n' || c == '\r'; }, false);
    return array.GetSize() > 0;
}

BOOL SplitText(const CString& text, CStringArray& array, TCHAR chSeparator)
{
    Split(
        text, array, [chSeparator](TCHAR c) { return c == chSeparator; }, true);
    return array.GetSize() > 0;
}

void ReadLine(CString& target, std::FILE* pStream)
{
    std::string line;
    for (int c = std::fgetc(pStream); c != EOF; c = std::fgetc(pStream))
    {
        if (c == '\r' || c == '\n')
        {
            const int partner = c == '\r' ? '\n' : '\r';
            const int next = std::fgetc(pStream);
            if (next != partner && next != EOF)
                std::ungetc(next, pStream);
            break;
        }
        line += static_cast<char>(c);
    }
    target = CString(line);
}

namespace
{
CString TagMarker(unsigned int n)
{
    CString marker;
    marker.Format("#%u#", n);
    return marker;
}

// The indices of the marker's closing "#" and of the next "#" after it; false without the marker.
bool FindTaggedField(const CString& text, unsigned int n, int& close, int& next)
{
    const int marker = FindText(text, 0, TagMarker(n));
    if (marker < 0)
        return false;
    close = text.Find('#', marker + 1);
    next = text.Find('#', close + 1);
    return true;
}
} // namespace

CString GetTaggedField(const CString& text, unsigned int n)
{
    int close = 0, next = 0;
    if (!FindTaggedField(text, n, close, next) || next < 0)
        return CString();
    return text.Mid(close + 1, next - close - 1);
}

void SetTaggedField(CString& text, unsigned int n, const CString& value)
{
    int close = 0, next = 0;
    if (!FindTaggedField(text, n, close, next))
        text = TagMarker(n) + value + text;
    else if (next >= 0)
        text = text.Left(close + 1) + value + text.Mid(next);
}

bool EndsWithBackslash(const CString& path)
{
    return !path.IsEmpty() && path[path.GetLength() - 1] == '\\';
}

CString WithoutClosingBackslash(const CString& path)
{
    return EndsWithBackslash(path) ? path.Left(path.GetLength() - 1) : path;
}
