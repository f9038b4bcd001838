// The entries of a list row of the generated dialog, from its item record: consecutive language
// strings, a named source of the program (strap and anchor records, layers, pens, storeys), or
// pairs of string id and value in one language string.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <vector>

struct EDataRecord;

struct SListChoice
{
    CString text;
    int nValue = 0;
};

// The list count of a record whose entries come from the source named in its list text.
inline constexpr DWORD kNamedListSource = 9999;
// The value of the "- reset -" entry of the layer and pen lists.
inline constexpr int kResetEntryValue = 9999;

// The language text of a string id; the tests hand in their own.
using LanguageText = std::function<CString(UINT)>;

// Counts 1 to 8999: the strings from the list string id on, valued from 0; 9999: the named
// source; any other count: the list string split at blanks into pairs of string id and value
// (a trailing odd word is ignored).
std::vector<SListChoice> ListEntriesOf(const EDataRecord& record, const LanguageText& text);
// The index of the last entry of the value; 0 when none has it.
int IndexOfListValue(const std::vector<SListChoice>& entries, int nValue);
