// CAMException: the error state of a roof intersection and the exception that ends its
// computation. It holds the identity at fault (a house side's roof-plane definition, or none), the
// code and the report flag: while the flag is set, a change of code is shown to the user at once.
// Codes from 592 upward are fatal; CAusmittlung::Abbruch throws a copy of its state for them.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/Exceptions.h"
#include "values/identity/KennungsObject.h"

class CAMException : public CException
{
    DECLARE_DYNAMIC(CAMException)
public:
    // The first fatal code.
    static constexpr int kErsterAbbruch = 592;

    CAMException() = default;
    // An error state as stored, without showing it.
    CAMException(CKennungsObject* pKennung, int nCode, BOOL bMelden)
        : m_pKennung(nCode ? pKennung : nullptr), m_nCode(nCode), m_bMelden(bMelden)
    {
    }
    // Takes a new reference to the identity.
    CAMException(const CAMException& andere);
    CAMException& operator=(const CAMException& andere);

    int GetCode() const { return m_nCode; }
    CKennungsObject* GetKennung() const { return m_pKennung; }
    BOOL IsMelden() const { return m_bMelden; }
    void SetMelden(BOOL bMelden) { m_bMelden = bMelden; }
    BOOL IstAbbruch() const { return m_nCode >= kErsterAbbruch; }

    // Stores the code and, for a code other than 0, the identity (code 0 forgets it) and records
    // the code with the identity in the tolerance record's error slot; shows it when reported and
    // changed. Answers the previous code.
    int SetFehler(int nCode, CKennungsObject* pKennung);
    // The error box: "Error in" and the identity's name (or "Computation cancelled." without
    // one), for a fatal code "Computation cancelled." below, then after an empty line the code's
    // text, shown under the code's text id. Nothing for code 0.
    void Melde() const;
    // The text id of a code; 8023 ("Internal error.") for codes outside the table.
    static UINT GetTextId(int nCode);

private:
    CRefPointer<CKennungsObject> m_pKennung;
    int m_nCode = 0;
    BOOL m_bMelden = FALSE;
};
