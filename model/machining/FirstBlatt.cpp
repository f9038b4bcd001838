/*
 * Laps two rafters that cross and, on request, gives each of them a drilling at the crossing.
 * ModifyKoerper works on one member at a time: it places that member's drilling, lets CBlatten cut
 * the lap and then applies the drilling to the same body. The two drilling pointers are the shared
 * state; Bohre fills them, and LoescheBohrungen empties them when the lap goes, the drilling is
 * switched off or a ridge head section rules it out. The free functions at the end find and delete
 * laps through a rafter's list of machinings.
 */
#include "model/machining/FirstBlatt.h"

#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Punkt.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KopfAbschnitt.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/UmrissPunkte.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"

IMPLEMENT_SERIAL(CFirstBlatt, CBlatten, VERSIONABLE_SCHEMA | CFirstBlatt::kVersion)

namespace
{
// Both tests are needed: a head section of another face kind does not count and leaves the lap and
// its drillings in place.
bool HatFirstAbschnitt(const CBearbeitetesHolz& holz)
{
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (KindCast<CKopfAbschnitt>(static_cast<CBaseBearbeitung*>(pBearbeitung)) &&
            pBearbeitung->GetFlaechenArt() == CFirstBlatt::kFirstAbschnitt)
            return true;
    return false;
}

bool SindParallel(const CBearbeitetesHolz& a, const CBearbeitetesHolz& b)
{
    CPunkt xA, xB;
    a.GetRichtungX(xA);
    b.GetRichtungX(xB);
    return xA.IsParallel(xB);
}

double FirstBlattDurchmesser()
{
    // Without connection settings the drilling falls back to the standard diameter of CBohrung.
    const CVerbindungsEinstellungen* pMasse = GetEinstellungen<CVerbindungsEinstellungen>();
    return pMasse ? pMasse->m_Bohrdurchmesser_3 : CBohrung::kStandardDurchmesser;
}
} // namespace

CFirstBlatt::CFirstBlatt(CBearbeitetesHolz& sparren, CBearbeitetesHolz& gegenSparren, BOOL bMitBohrung)
{
    // The test accepts any CBlatten, which includes the lap being built, so the old lap has to go
    // before AddHolz ties this one to the members.
    LoescheAltesBlatt(sparren, gegenSparren,
                      [](const CBaseBearbeitung& b) { return dynamic_cast<const CBlatten*>(&b) != nullptr; });
    // The order of the two calls decides which rafter is the first member, and with it which
    // drilling pointer belongs to which rafter in GetBohrung and Bohre.
    AddHolz(sparren);
    AddHolz(gegenSparren);
    SetUserBearbeitung(0);
    m_nMitBohrung = bMitBohrung ? 1 : 0;
    m_nEckblatt = 0;
    AddToDataBase(FALSE);
    const CVerbindungsEinstellungen* pMasse = GetEinstellungen<CVerbindungsEinstellungen>();
    SetWendung(pMasse && pMasse->m_Firstblattseite == 1 ? 2 : 0);
}

CFirstBlatt::~CFirstBlatt() = default;

CBohrung* CFirstBlatt::GetBohrung(const CBearbeitetesHolz& holz) const
{
    if (&holz == GetErstesHolz())
        return m_pBohrung1;
    if (&holz == GetZweitesHolz())
        return m_pBohrung2;
    // A member that is not part of this lap has no drilling here.
    return nullptr;
}

void CFirstBlatt::SetMitBohrung(BOOL bMitBohrung)
{
    m_nMitBohrung = bMitBohrung ? 1 : 0;
    if (!bMitBohrung)
        LoescheBohrungen();
}

void CFirstBlatt::LoescheBohrungen()
{
    // The pointers are copied and the fields cleared before anything is deleted, so GetBohrung no
    // longer hands out a drilling that is on its way out, and a repeated call finds nothing to do.
    const CPtr<CBaseBearbeitung> bohrungen[] = {static_cast<CBaseBearbeitung*>(m_pBohrung1),
                                                static_cast<CBaseBearbeitung*>(m_pBohrung2)};
    m_pBohrung1 = nullptr;
    m_pBohrung2 = nullptr;
    // Dropped: a drilling that could not be deleted stays with its member until its next update.
    SwallowExceptions(
        [&]
        {
            for (const CPtr<CBaseBearbeitung>& pBohrung : bohrungen)
                if (pBohrung)
                    CLoeschDienste::Get().LoescheBearbeitung(pBohrung);
        },
        "CFirstBlatt::LoescheBohrungen()");
}

void CFirstBlatt::OnBearbMessageAll(int nNachricht)
{
    if (nNachricht == kBearbeitungEntfernt)
        LoescheBohrungen();
    CBlatten::OnBearbMessageAll(nNachricht);
}

void CFirstBlatt::Bohre(CBearbeitetesHolz& holz, const CBearbeitetesHolz& partner)
{
    CPunkt punkt;
    int nQuer = 0;
    // Without a bolt point nothing changes: an existing drilling stays where it is and no new one
    // is made.
    if (!BolzenPunkt(holz, partner, punkt, nQuer))
        return;
    // A reference to the field itself, so that the assignment at the end fills the pointer of the
    // right member.
    CPtr<CBohrung>& pBohrung = &holz == GetErstesHolz() ? m_pBohrung1 : m_pBohrung2;
    if (pBohrung)
    {
        // An existing drilling only follows the new point and direction. Its diameter is left
        // alone, so a value changed since it was made survives the recomputation.
        pBohrung->m_pReferenzpunkt = new CObjPunkt(punkt);
        SetzeGesetzt(pBohrung->m_Richtung, nQuer);
        return;
    }
    // The local reference holds the new drilling while it is set up, because the field that takes
    // it does not own it. Only here is the diameter taken from the settings.
    const CRefPointer<CBohrung> pNeu(new CBohrung(holz, punkt, 1, nQuer, true));
    SetzeGesetzt(pNeu->m_Durchmesser, FirstBlattDurchmesser());
    pBohrung = pNeu;
}

BOOL CFirstBlatt::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CBearbeitetesHolz* pPartner = pHolz ? GetPartner(*pHolz) : nullptr;
    if (!pHolz || !pPartner || HatFirstAbschnitt(*pHolz) || HatFirstAbschnitt(*pPartner))
    {
        // Both drillings go, not just the one of this member, while the lap itself stays.
        // m_nMitBohrung is not touched, so once the head section is gone the next pass makes the
        // drillings again.
        LoescheBohrungen();
        return FALSE;
    }
    if (SindParallel(*pHolz, *pPartner))
    {
        CLoeschDienste::Get().LoescheBearbeitung(this);
        return FALSE;
    }
    if (m_nMitBohrung)
        Bohre(*pHolz, *pPartner);
    // Set on each pass, so that the base class cuts with 0 whatever the field held before.
    m_nEckblatt = 0;
    CBlatten::ModifyKoerper(pHolz);
    // The pointer is null when the drilling is switched off, or when Bohre found no bolt point and
    // there was no earlier drilling.
    if (CBohrung* pBohrung = m_nMitBohrung ? GetBohrung(*pHolz) : nullptr)
        pBohrung->ModifyKoerper(pHolz);
    // The answers of the lap cut and of the drilling are not consulted: reaching this point means
    // TRUE.
    return TRUE;
}

void CFirstBlatt::Serialize(CArchive& ar)
{
    CBlatten::Serialize(ar);
    const CSerialTrace trace(this, "CFirstBlatt", ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, kHoechsteVersion, 1);
    trace.Version(wVersion);
    if (ar.IsStoring())
    {
        // The reading branch below takes the fields in exactly this order: first drilling, second
        // drilling, flag. A change to one branch needs the same change in the other.
        ar.WriteObject(static_cast<CBohrung*>(m_pBohrung1));
        ar.WriteObject(static_cast<CBohrung*>(m_pBohrung2));
        ar << static_cast<LONG>(m_nMitBohrung);
        return;
    }
    m_pBohrung1 = ReadObjectOf<CBohrung>(ar);
    m_pBohrung2 = ReadObjectOf<CBohrung>(ar);
    LONG nMitBohrung = 0;
    ar >> nMitBohrung;
    m_nMitBohrung = nMitBohrung;
}

// ---- the operations of the rafter pass

CFirstBlatt* FindeFirstBlatt(const CBearbeitetesHolz& sparren)
{
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : sparren.GetBearbeitungen().GetFolge())
        if (auto* pBlatt = KindCast<CFirstBlatt>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            return pBlatt;
    return nullptr;
}

CBearbeitetesHolz* LoescheFirstBlatt(CBearbeitetesHolz& sparren)
{
    CFirstBlatt* pBlatt = FindeFirstBlatt(sparren);
    if (!pBlatt)
        return nullptr;
    // The partner has to be fetched before the deletion, because a deleted lap lets its members
    // go.
    CBearbeitetesHolz* pPartner =
        pBlatt->GetErstesHolz() == &sparren ? pBlatt->GetZweitesHolz() : pBlatt->GetErstesHolz();
    CLoeschDienste::Get().LoescheBearbeitung(pBlatt);
    // Only the given rafter is recomputed here; the partner is handed back so that the caller can
    // deal with it.
    sparren.Aktualisieren(1);
    return pPartner;
}

void LoescheFirstBlattZwischen(CBearbeitetesHolz& sparren, const CBearbeitetesHolz& anderer)
{
    const auto verbindet = [&](const CBaseBearbeitung& blatt)
    {
        const CBearbeitetesHolz* pErstes = blatt.GetErstesHolz();
        const CBearbeitetesHolz* pZweites = blatt.GetZweitesHolz();
        // The order of the members does not matter: a lap made from the pass of either rafter
        // matches.
        return (pErstes == &sparren && pZweites == &anderer) || (pErstes == &anderer && pZweites == &sparren);
    };
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : sparren.GetBearbeitungen().GetFolge())
        if (KindCast<CFirstBlatt>(static_cast<CBaseBearbeitung*>(pBearbeitung)) && verbindet(*pBearbeitung))
        {
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
            sparren.Aktualisieren(1);
        }
}
