// CAMException: the roof intersection failed for good; it carries the error code and the identity
// (house side) it concerns. Only the roof intersection driver throws it (CAusmittlung::Abbruch).
#pragma once

#include "platform/base/Exceptions.h"

class CKennungsObject;

class CAMException : public CException
{
    DECLARE_DYNAMIC(CAMException)
public:
    CAMException(int nCode, CKennungsObject* pKennung) : m_nCode(nCode), m_pKennung(pKennung) {}

    int GetCode() const { return m_nCode; }
    CKennungsObject* GetKennung() const { return m_pKennung; }

private:
    int m_nCode;
    CKennungsObject* m_pKennung;
};
