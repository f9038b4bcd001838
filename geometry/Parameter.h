// The program-wide geometric tolerance. Exactly one record is current; every comparison reads it
// afresh, so installing another record changes all later comparisons at once. A record is installed
// through CScopedInstall<CParameter> (core/ScopedInstall.h), which brings back the record that was
// current before on every path; whoever made a record frees it, never the installation.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"

class CParameter : public CObject
{
    DECLARE_SERIAL(CParameter)
public:
    // Status codes recorded by refusing operations.
    static constexpr int FehlerUngueltigeKonstruktion = 0x101;
    static constexpr int FehlerSingulaereMatrix = 0x102;

    CParameter();
    explicit CParameter(const double& dEps);

    // Makes the record the current one (null: the default record) and answers the record it
    // replaces. Nothing is freed: the caller keeps ownership.
    static CParameter* Install(CParameter* pParameter);

    static BOOL IsNull(const double& x);
    static BOOL IsGleich(const double& a, const double& b);

    // Records a status report in the current record; returns the code that was there before. A new
    // record starts without one.
    static int SetFehler(int nCode, const CString* pText);
    static int SetFehler(int nCode, const CObject* pObject);

    double GetEps() const { return m_dEps; }
    double GetEps2() const { return m_dEps2; }
    int GetFehlerCode() const { return m_nFehlerCode; }
    const CString& GetFehlerText() const { return m_strFehlerText; }

    // Version word 1, then eps; an unknown version raises the archive's bad-schema error.
    void Serialize(CArchive& ar) override;

private:
    CString m_strFehlerText;
    int m_nFehlerCode = 0;
    double m_dEps;
    double m_dEps2;
};

extern CParameter g_StandardParameter;
extern CParameter* g_pParameter;

inline double GeoEps()
{
    return g_pParameter->GetEps();
}
inline double GeoEps2()
{
    return g_pParameter->GetEps2();
}
