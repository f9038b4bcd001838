// COldAdresse: the address of an old 16-bit timber list, read through its own stored form when such
// a list is read: name, company type, street and town, four texts in the archive's text form without
// a version word. Trailing blanks are dropped from each text after reading and before writing.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"

class COldAdresse : public CObject
{
    DECLARE_SERIAL(COldAdresse)
public:
    // "New address" and three single blanks, the language library's defaults.
    COldAdresse();

    void Serialize(CArchive& ar) override;

    // The text the address shows in a list: a copy of its name.
    CString GetText() const { return m_strName; }

    CString m_strName;
    CString m_strFirmenArt;
    CString m_strStrasse;
    CString m_strOrt;
};
