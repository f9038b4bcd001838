/*
 * Keeps a shape as an ordered chain of items whose numbers are addressed by name. A CFormVektor
 * holds two numbers, cartesian or polar, and a factor that scales them into a step. One name may
 * occur several times in the chain: the setters write every occurrence, while reading takes the
 * last one. For storage each item is preceded by its kind, so that loading can create the right
 * class before the item reads itself.
 */
#include "model/openings/Form.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "values/FileVersion.h"
#include "values/ValueArchive.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CForm, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// The item kinds of the stored chain.
enum ItemArt : DWORD
{
    // These numbers are written to the archive, so existing ones must keep their meaning.
    kItemVektor = 0,
    kItemBogen = 1
};

// Takes four bytes in the archive; on reading, any value other than 0 counts as true.
void SerializeFlag(CArchive& ar, bool& bFlag)
{
    if (ar.IsStoring())
        ar << DWORD(bFlag ? 1 : 0);
    else
    {
        DWORD dw = 0;
        ar >> dw;
        bFlag = dw != 0;
    }
}
} // namespace

void CValueEx::Serialize(CArchive& ar)
{
    // Starts at 1 so that records without a version word pass the check below and are read like
    // version 1.
    DWORD dwVersion = 1;
    // Files up to this version hold the number without its version.
    const bool bMitVersion = ar.IsStoring() || GetProjektVersion() > kTypedValueObjectVersion;
    if (bMitVersion)
    {
        if (ar.IsStoring())
            ar << dwVersion;
        else
            ar >> dwVersion;
    }
    if (dwVersion != 1)
        return;
    if (ar.IsStoring())
        ar << m_Wert << m_strName;
    else
        ar >> m_Wert >> m_strName;
    SerializeFlag(ar, m_bBerechnet);
    SerializeFlag(ar, m_bVerborgen);
    SerializeFlag(ar, m_bWinkel);
}

void CFormItem::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
}

CFormVektor::CFormVektor(const CString& strName1, const CString& strName2, bool bPolar, const Double& faktor,
                         bool bBerechnet1, bool bBerechnet2)
    : m_Komponenten{CValueEx(Double(0.0), strName1, bBerechnet1),
                    CValueEx(Double(0.0), strName2, bBerechnet2)},
      m_bPolar(bPolar), m_Faktor(faktor)
{
}

void CFormVektor::Serialize(CArchive& ar)
{
    CFormItem::Serialize(ar);
    // The version only changes how the factor is held: a typed Double from version 2, a plain
    // double in version 1.
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    for (CValueEx& komponente : m_Komponenten)
        komponente.Serialize(ar);
    SerializeFlag(ar, m_bPolar);
    if (wVersion >= 2)
    {
        if (ar.IsStoring())
            ar << m_Faktor;
        else
            ar >> m_Faktor;
        return;
    }
    double dFaktor = 0.0;
    ar >> dFaktor;
    m_Faktor = Double(dFaktor);
}

void CFormVektor::GetKomponenten(double& dx, double& dy) const
{
    // In polar form a is the length and b the angle in radians. Length 2 at angle pi/2 with factor
    // 0.5 gives the step (0, 1).
    const double a = m_Komponenten[0].m_Wert, b = m_Komponenten[1].m_Wert;
    const CPunkt d = m_bPolar ? CPunkt(a, b, 0.0, TRUE) : CPunkt(a, b, 0.0);
    dx = m_Faktor * d.x;
    dy = m_Faktor * d.y;
}

void CFormVektor::SetKomponenten(double dx, double dy, bool bPolarGegeben)
{
    // bPolarGegeben describes the arguments, m_bPolar the way the item stores its numbers. The two
    // are independent, so the input is first brought to cartesian form.
    if (bPolarGegeben)
    {
        const CPunkt d(dx, dy, 0.0, TRUE);
        dx = d.x;
        dy = d.y;
    }
    // The factor is divided out because GetKomponenten multiplies it in again: step (0, 1) with
    // factor 0.5 is kept as (0, 2). A zero factor would divide by zero, and as its step is zero
    // whatever is stored, both numbers become 0.
    if (IsZero(m_Faktor))
        dx = dy = 0.0;
    else
    {
        dx /= m_Faktor;
        dy /= m_Faktor;
    }
    if (m_bPolar)
    {
        // The stored length is never negative; a negative factor shows up in the angle instead.
        // With factor -1 the step (0, -1) becomes length 1 at angle pi/2.
        const double dLaenge = std::hypot(dx, dy);
        m_Komponenten[0].m_Wert = Double(dLaenge);
        // The zero step gets angle 0 explicitly, since atan2 can return pi when dx is a negative
        // zero.
        m_Komponenten[1].m_Wert = Double(dLaenge == 0.0 ? 0.0 : NormalizeAngle(std::atan2(dy, dx)));
    }
    else
    {
        m_Komponenten[0].m_Wert = Double(dx);
        m_Komponenten[1].m_Wert = Double(dy);
    }
}

void CFormVektor::AddiereZu(CPunkt& punkt) const
{
    // Only x and y move; the z of the point stays as it is.
    double dx = 0.0, dy = 0.0;
    GetKomponenten(dx, dy);
    punkt.x += dx;
    punkt.y += dy;
}

void CFormBogen::Serialize(CArchive& ar)
{
    CFormItem::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CForm::CForm(const CForm& andere)
    : CRefObject(andere), m_nEingabeart(andere.m_nEingabeart), m_bAktiv(andere.m_bAktiv)
{
    // Each item is cloned, so the copy owns its own chain and changing a number in one shape
    // leaves the other alone.
    m_items.reserve(andere.m_items.size());
    for (const std::unique_ptr<CFormItem>& pItem : andere.m_items)
        m_items.push_back(pItem->Clone());
}

CRefPointer<CForm> CForm::Clone() const
{
    return CRefPointer<CForm>(new CForm(*this));
}

void CForm::Serialize(CArchive& ar)
{
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << DWORD(m_items.size());
        for (const std::unique_ptr<CFormItem>& pItem : m_items)
        {
            // The kind has to come before the item, because loading picks the class from it.
            ar << DWORD(pItem->IstVektor() ? kItemVektor : kItemBogen);
            pItem->Serialize(ar);
        }
        ar << DWORD(m_nEingabeart);
    }
    else
    {
        DWORD dwAnzahl = 0;
        ar >> dwAnzahl;
        // Loading replaces the present chain, so pointers collected earlier by SammleWerte no
        // longer point to live values.
        m_items.clear();
        for (DWORD i = 0; i < dwAnzahl; ++i)
        {
            // An unknown kind ends the load with an exception: without its class the extent of the
            // item is unknown, and the rest of the chain could not be found.
            DWORD dwArt = 0;
            ar >> dwArt;
            std::unique_ptr<CFormItem> pItem;
            if (dwArt == kItemVektor)
                pItem = std::make_unique<CFormVektor>();
            else if (dwArt == kItemBogen)
                pItem = std::make_unique<CFormBogen>();
            else
                AfxThrowArchiveException(CArchiveException::badSchema);
            pItem->Serialize(ar);
            m_items.push_back(std::move(pItem));
        }
        DWORD dwEingabeart = 0;
        ar >> dwEingabeart;
        m_nEingabeart = static_cast<int>(dwEingabeart);
    }
    SerializeFlag(ar, m_bAktiv);
}

void CForm::AddVektor(const CString& strName1, const CString& strName2, bool bPolar, const Double& faktor,
                      bool bBerechnet1, bool bBerechnet2)
{
    // Appended at the end, which matters for repeated names: the newest item is the one FindeWert
    // meets first.
    m_items.push_back(
        std::make_unique<CFormVektor>(strName1, strName2, bPolar, faktor, bBerechnet1, bBerechnet2));
}

// Appends pointers to the numbers themselves, not copies, so writing through them changes the
// shape, which keeps ownership. The result counts only what was added: a list of 3 that grows to 7
// returns 4.
int CForm::SammleWerte(std::vector<CValueEx*>& werte)
{
    const std::size_t nVorher = werte.size();
    for (const std::unique_ptr<CFormItem>& pItem : m_items)
        for (CValueEx& wert : pItem->GetWerte())
            werte.push_back(&wert);
    return static_cast<int>(werte.size() - nVorher);
}

template <class Aktion> void CForm::FuerJedenWert(const CString& strName, Aktion aktion)
{
    // The unnamed components the kinds keep at 0 are no number of the shape.
    if (strName.IsEmpty())
        return;
    // Does not stop at the first match, so repeated names stay in step.
    for (const std::unique_ptr<CFormItem>& pItem : m_items)
        for (CValueEx& wert : pItem->GetWerte())
            if (wert.m_strName == strName)
                aktion(wert);
}

// False means that no number has this name, or that the name is empty; the shape is then
// unchanged.
bool CForm::SetWert(const CString& strName, const Double& wert)
{
    bool bGefunden = false;
    FuerJedenWert(strName,
                  [&](CValueEx& w)
                  {
                      w.m_Wert = wert;
                      bGefunden = true;
                  });
    return bGefunden;
}

const CValueEx* CForm::FindeWert(const CString& strName) const
{
    if (strName.IsEmpty())
        return nullptr;
    // Searches backwards through the items and through the numbers of each, so the last occurrence
    // wins.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    {
        // A const unique_ptr still gives access to a non-const item; as_const selects the const
        // GetWerte.
        const std::span<const CValueEx> werte = std::as_const(**it).GetWerte();
        for (auto w = werte.rbegin(); w != werte.rend(); ++w)
            if (w->m_strName == strName)
                return &*w;
    }
    return nullptr;
}

bool CForm::GetWert(Double& out, const CString& strName) const
{
    const CValueEx* pWert = FindeWert(strName);
    // out keeps its previous value when the name is not found.
    if (pWert)
        out = pWert->m_Wert;
    return pWert != nullptr;
}

void CForm::SetBerechnet(const CString& strName, bool bBerechnet)
{
    // An unknown name is passed over without notice, here and in the two setters below.
    FuerJedenWert(strName, [&](CValueEx& w) { w.m_bBerechnet = bBerechnet; });
}

void CForm::SetVerborgen(const CString& strName, bool bVerborgen)
{
    FuerJedenWert(strName, [&](CValueEx& w) { w.m_bVerborgen = bVerborgen; });
}

void CForm::SetWinkelWert(const CString& strName, bool bWinkel)
{
    FuerJedenWert(strName, [&](CValueEx& w) { w.m_bWinkel = bWinkel; });
}

bool CForm::IstWinkelWert(const CString& strName) const
{
    // An unknown name gives false, the same answer as a number that is no angle.
    const CValueEx* pWert = FindeWert(strName);
    return pWert && pWert->m_bWinkel;
}
