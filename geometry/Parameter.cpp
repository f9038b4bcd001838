/*
 * Holds the tolerance for geometric comparisons, together with its square, in a record reached
 * through one global pointer. The default record is current at the start and whenever null is
 * installed. Comparisons and status reports both use whichever record is current, so a report made
 * while another record is installed stays with that one.
 */
#include "geometry/Parameter.h"

#include "core/VersionWord.h"
#include "platform/base/Archive.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CParameter, CObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double dStandardEps = 1e-5;
}

CParameter g_StandardParameter(dStandardEps);
CParameter* g_pParameter = &g_StandardParameter;

CParameter::CParameter() : m_dEps(dStandardEps), m_dEps2(dStandardEps * dStandardEps) {}

CParameter::CParameter(const double& dEps) : m_dEps(dEps), m_dEps2(dEps * dEps) {}

CParameter* CParameter::Install(CParameter* pParameter)
{
    return std::exchange(g_pParameter, pParameter != nullptr ? pParameter : &g_StandardParameter);
}

BOOL CParameter::IsNull(const double& x)
{
    // Strictly less: with eps 1e-5 a value of exactly 1e-5 is not null, and NaN never is.
    return std::fabs(x) < GeoEps();
}

BOOL CParameter::IsGleich(const double& a, const double& b)
{
    return std::fabs(a - b) < GeoEps();
}

int CParameter::SetFehler(int nCode, const CString* pText)
{
    const int nVorher = g_pParameter->m_nFehlerCode;
    g_pParameter->m_nFehlerCode = nCode;
    if (pText != nullptr)
        g_pParameter->m_strFehlerText = *pText;
    else
        g_pParameter->m_strFehlerText.Empty();
    return nVorher;
}

int CParameter::SetFehler(int nCode, const CObject* pObject)
{
    const int nVorher = g_pParameter->m_nFehlerCode;
    g_pParameter->m_nFehlerCode = nCode;
    // Emptied first, so that a null object leaves no text of an earlier report beside the new
    // code.
    g_pParameter->m_strFehlerText.Empty();
    if (pObject != nullptr)
    {
        g_pParameter->m_strFehlerText.Format("Adresse: %p -- Art: ", static_cast<const void*>(pObject));
        g_pParameter->m_strFehlerText += pObject->GetRuntimeClass()->m_lpszClassName;
    }
    return nVorher;
}

void CParameter::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << m_dEps;
        return;
    }
    ar >> m_dEps;
    // The square is not stored, so it has to be formed again from the eps just read.
    m_dEps2 = m_dEps * m_dEps;
}
