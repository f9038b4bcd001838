#include "model/openings/Auswechslung.h"

#include "core/Assertion.h"
#include "core/VersionWord.h"
#include "model/openings/Stoerung.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNAMIC(CAuswechslung, CDialogTarget)
IMPLEMENT_DYNAMIC(CZangenWechsel, CAuswechslung)
IMPLEMENT_SERIAL(CBalkenWechsel, CAuswechslung, VERSIONABLE_SCHEMA | 2)

namespace
{
// The sizes of a trimming pattern's cross-section: values of kind 2.
CBreite Breite(double d)
{
    return CBreite(2, d);
}

CStaerke Staerke(double d)
{
    return CStaerke(2, d);
}
} // namespace

CAuswechslung::CAuswechslung()
{
    SetzeHolzmasse(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

void CAuswechslung::SetzeHolzmasse(double dBreiteWechselUnten, double dStaerkeWechselUnten,
                                   double dBreiteWechselOben, double dStaerkeWechselOben,
                                   double dBreiteFuellholzLinks, double dStaerkeFuellholzLinks,
                                   double dBreiteFuellholzRechts, double dStaerkeFuellholzRechts)
{
    m_pWechselUnten = new CWechsel(Breite(dBreiteWechselUnten), Staerke(dStaerkeWechselUnten), 1, FALSE);
    m_pWechselOben = new CWechsel(Breite(dBreiteWechselOben), Staerke(dStaerkeWechselOben), 1, FALSE);
    m_pFuellholzLinks =
        new CFuellHolz(Breite(dBreiteFuellholzLinks), Staerke(dStaerkeFuellholzLinks), 2, FALSE);
    m_pFuellholzRechts =
        new CFuellHolz(Breite(dBreiteFuellholzRechts), Staerke(dStaerkeFuellholzRechts), 2, FALSE);
}

void CAuswechslung::UebernehmeErsteHolzmasse()
{
    m_pWechselOben->SetQuerschnitt(m_pWechselUnten->GetBreiteMass(), m_pWechselUnten->GetStaerkeMass());
    m_pFuellholzRechts->SetQuerschnitt(m_pFuellholzLinks->GetBreiteMass(),
                                       m_pFuellholzLinks->GetStaerkeMass());
}

void CAuswechslung::SetzeHolzArten(short nWechsel, short nFuellholz)
{
    m_pWechselUnten->SetArt(nWechsel);
    m_pWechselOben->SetArt(nWechsel);
    m_pFuellholzLinks->SetArt(nFuellholz);
    m_pFuellholzRechts->SetArt(nFuellholz);
}

CZangenWechsel::CZangenWechsel()
{
    SetzeHolzArten(5, 4);
}

CString CAuswechslung::GetName() const
{
    if (m_strName.IsEmpty() && IsTuer())
        return LoadLanguageString(IDS_TUER);
    return m_strName;
}

BOOL CAuswechslung::HatSeitenPosition(const CBasePosition* pPosition) const
{
    return pPosition && (pPosition == GetSeitenPosition(TRUE) || pPosition == GetSeitenPosition(FALSE));
}

BOOL CAuswechslung::LiegtInTraegerFlaeche(const CTraegerFlaeche* pFlaeche) const
{
    return pFlaeche && GetTraegerFlaeche() == pFlaeche;
}

void CAuswechslung::GetUmrissPunkte(const CTeilung& teilung, std::vector<CPunkt>& punkte) const
{
    (void)teilung;
    const CStoerung* pStoerung = GetStoerung();
    if (!pStoerung)
        return;
    CRefObjectArray<CObjPunkt> kontur;
    pStoerung->GetKonturPunkte(kontur, nullptr);
    for (int i = kontur.m_nBase; i <= kontur.GetUpperBound(); ++i)
        punkte.push_back(*kontur.GetAt(i));
}

BOOL CAuswechslung::WillSeitenHolz(BOOL bErste) const
{
    const int nCode = GetSeitenCode();
    return nCode == kBeideSeiten || nCode == (bErste ? kErsteSeite : kZweiteSeite);
}

CTeilungsPosition* CAuswechslung::GetSeitenPosition(BOOL bErste) const
{
    CBasePosition* pPosition = m_pSeitenPositionen[bErste ? 0 : 1];
    return pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
}

void CAuswechslung::SetSeitenPosition(BOOL bErste, CBasePosition* pPosition)
{
    TAM_ASSERT(!pPosition || pPosition->AlsTeilungsPosition(), "an opening's sides are division positions");
    m_pSeitenPositionen[bErste ? 0 : 1] = pPosition;
}

CBalkenWechsel::CBalkenWechsel() : m_HolzIndex(0)
{
    m_HolzIndex.m_Status = CBasisWert::kSet;
    SetzeHolzArten(6, 5);
}

CBalkenWechsel& CBalkenWechsel::operator=(const CBalkenWechsel& andere)
{
    SetName(andere.GetName());
    return *this;
}

void CBalkenWechsel::Serialize(CArchive& ar)
{
    CAuswechslung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    SerializeItems(ar, m_HolzIndex);
    if (wVersion == 1 && m_HolzIndex.m_Value > 0)
        SetzeGesetzt(m_HolzIndex, m_HolzIndex.m_Value + 1);
}
