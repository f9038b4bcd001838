/*
 * Holds the state of one division and keeps it tied to its carrier plane, its pattern and its
 * positions. Binding a plane derives the axis from it and sets the pattern's angle, so a pattern
 * must be present before a plane is given. On an update the division first rebinds to the plane's
 * current form, which may delete the division, and only then marks itself for recomputation. A
 * change of plane, loading and destruction each advance CZuordnungsStand. At program start the
 * code also installs the service through which other code gets its divisions made.
 */
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Abbildung.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/TeilungsDienste.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"
#include "values/identity/ZuordnungsStand.h"

#include <cmath>

// VERSIONABLE_SCHEMA lets MFC pass archives of an older schema on to Serialize instead of
// rejecting them. The 4 here matches kTeilungVersion.
IMPLEMENT_SERIAL(CTeilung, CTeilungsBasis, VERSIONABLE_SCHEMA | 4)

namespace
{
constexpr WORD kTeilungVersion = 4;
// The head a division's pattern gets on the front of a dormer.
constexpr int kKopfGaupenFront = 5;
// The dormer kinds with curved roofs; kind 5 is curved off its front only.
constexpr int kBogenGaupe5 = 5;
constexpr int kBogenGaupe6 = 6;
constexpr int kBogenGaupe7 = 7;

// Whether the plane belongs to the first side, the front, of a dormer that sits on a roof.
bool IstGaupenFront(const CTraegerFlaeche* pFlaeche)
{
    // A null at any step answers false: no plane, no dialog type, or a house ground that is no
    // dormer. The side is compared by identity with the dormer's side 1.
    const CKonstruktionsDachflaechenDialogTyp* pSeite =
        pFlaeche ? pFlaeche->GetKonstruktionsDachflaechenDialogTyp() : nullptr;
    const auto* pGaupe = pSeite ? dynamic_cast<const CGaupe*>(pSeite->GetHausGrund()) : nullptr;
    return pGaupe && pGaupe->GetDachflaechenPtr() && pGaupe->GetHausseite(1) == pSeite;
}

// The divisions the owners below the computation ask for, made here.
class CTeilungsMacher : public CTeilungsDienste
{
public:
    CTeilungsBasis* NeueSparrenTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche,
                                       double dAbstand) const override
    {
        // The pattern must not be null when a plane is given, or the constructor throws. TRUE
        // enters the new division into the project store.
        return new CTeilung(pMuster, pFlaeche, dAbstand, 0, TRUE);
    }
    // Every division is valid until the divisions keep a validity of their own.
    BOOL IstGueltig(const CTeilung& teilung) const override
    {
        (void)teilung;
        return TRUE;
    }
};
CTeilungsMacher s_teilungsMacher;

// Defined after s_teilungsMacher, because objects of one source file are constructed in order; the
// installed address thus belongs to a finished object.
const struct CTeilungsMacherAmStart
{
    CTeilungsMacherAmStart() { CTeilungsDienste::Install(&s_teilungsMacher); }
} s_teilungsMacherAmStart;
} // namespace

// Leaves the division without a pattern, so SetTraegerFlaeche with a plane throws until SetMuster
// has supplied one.
CTeilung::CTeilung(BOOL bSpeichern)
{
    SetzeNeueOptionen();
    Speichern(bSpeichern);
}

// Takes from its source as well as copying: the other division ends with no positions. Its saved
// and extra positions and its saved pattern stay behind, the base class part starts fresh, and the
// new division is not entered into the store.
CTeilung::CTeilung(CTeilung& andere)
    : m_pMuster(andere.m_pMuster), m_Art(andere.m_Art), m_Modus(andere.m_Modus), m_Abstand(andere.m_Abstand),
      m_pTraegerFlaeche(andere.m_pTraegerFlaeche), m_Ursprung(andere.m_Ursprung), m_Richtung(andere.m_Richtung),
      m_nReserve(andere.m_nReserve), m_Optionen(andere.m_Optionen), m_pBesitzer(andere.m_pBesitzer)
{
    while (CTeilungsPosition* pPosition = andere.m_Positionen.GetFirst())
    {
        // Keeps the position alive between leaving the old list and joining the new one. Each
        // Remove shortens the old list, which is what ends the loop.
        const CRefPointer<CTeilungsPosition> pHalter(pPosition);
        andere.m_Positionen.Remove(pPosition);
        HaengePositionAn(pPosition);
    }
    m_GesicherterAbstand.m_Status = CBasisWert::kSet;
}

CTeilung::CTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, double dAbstand, int nArt, BOOL bSpeichern)
    : m_pMuster(pMuster)
{
    // The cast keeps the low 16 bits: 65541 becomes kind 5.
    SetArt(static_cast<WORD>(nArt));
    Speichern(bSpeichern);
    // A division made for a plane gets the spacing its maker measured; without one it waits for
    // the user's.
    if (dAbstand > 0.0)
        SetAbstand(dAbstand);
    else
        m_Abstand.m_Status = CBasisWert::kSet;
    // Within a constructor the virtual calls reach this class's versions, so a derived division's
    // own axis rule does not run here. The dormer rule below reads the plane and must follow.
    SetTraegerFlaeche(pFlaeche);
    SetzeNeueOptionen();
    WendeGaupenRegelAn();
}

void CTeilung::WendeGaupenRegelAn()
{
    if (m_pMuster && IstGaupenFront(m_pTraegerFlaeche))
        m_pMuster->SetKopfMusterEnde(kKopfGaupenFront);
}

CTeilung& CTeilung::operator=(const CTeilung& andere)
{
    // Without this test a self-assignment would swap the pattern for a copy and drop the saved
    // pattern and spacing.
    if (this == &andere)
        return *this;
    andere.KopiereMuster(m_pMuster);
    m_Art = andere.m_Art;
    m_Modus = andere.m_Modus;
    m_Abstand = andere.m_Abstand;
    m_nReserve = andere.m_nReserve;
    m_Optionen = andere.m_Optionen;
    m_pGesichertesMuster = nullptr;
    m_pBesitzer = andere.m_pBesitzer;
    m_GesicherterAbstand = Double();
    m_GesicherterAbstand.m_Status = CBasisWert::kSet;
    return *this;
}

void CTeilung::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    // Virtual, so a derived division registers its further values through the same call.
    RegisterWerte();
}

void CTeilung::RegisterWerte()
{
    // The three entries match the count GetWertAnzahl answers; a value added here changes that
    // count too.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_TEILUNG_ART, &m_Art}, {IDS_TEILUNG_ABSTAND, &m_Abstand}, {IDS_TEILUNG_SPERRE, &m_Modus}};
    AddWerte(werte);
}

CTeilung::~CTeilung()
{
    CZuordnungsStand::Weiter();
    // The positions point back to the division: they go while it is whole.
    m_Positionen.RemoveAll();
    m_GesichertePositionen.RemoveAll();
    // After MerkeMuster both pointers may hold the same pattern. The IsInDataBase test then keeps
    // the second pass from removing it again.
    for (CRefPointer<CHolzMuster>* pMuster : {&m_pMuster, &m_pGesichertesMuster})
        if (*pMuster && (*pMuster)->IsInDataBase())
            (*pMuster)->RemoveFromDataBase();
}

void CTeilung::SetzeNeueOptionen()
{
    m_Optionen.m_Nachbarn = Int(1);
    m_Optionen.m_UeberKanten = Int(0);
    m_Optionen.m_UeberKanten.m_Status = CBasisWert::kSet;
}

void CTeilung::Speichern(BOOL bSpeichern)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CTeilung::SetTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche)
        return;
    // Compared before the assignment, since SetzeTraegerFlaecheOhneAchse compares again and by
    // then finds the same plane. A change therefore advances the state once. The assignment itself
    // must come before the axis step, which reads the member.
    if (m_pTraegerFlaeche != pFlaeche)
        CZuordnungsStand::Weiter();
    m_pTraegerFlaeche = pFlaeche;
    SetzeAchseAusTraegerFlaeche();
    SetzeTraegerFlaecheOhneAchse(pFlaeche);
}

// The caller picks the axis by passing the plane's method for it, which is called at the end on
// the carrier plane.
void CTeilung::SetzeAchseUnterBezug(CPunkt (CTraegerFlaeche::*richtung)() const)
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    if (!pTraeger)
        ThrowNullPointer();
    CPunkt ursprung = pTraeger->GetBezugspunkt();
    if (const CTraegerFlaeche* pBezug = pTraeger->GetBezugsObjekt())
    {
        // A copy, because the projection writes its result into its argument. When the projection
        // fails, the origin stays at the carrier plane's own reference point.
        CPunkt lot = pBezug->GetBezugspunkt();
        if (pTraeger->ProjiziereLotrecht(lot))
            ursprung = lot;
    }
    SetUrsprung(ursprung);
    SetRichtung((pTraeger->*richtung)());
}

void CTeilung::SetzeTraegerFlaecheOhneAchse(CTraegerFlaeche* pFlaeche)
{
    // The same plane again assigns nothing new.
    if (m_pTraegerFlaeche != pFlaeche)
        CZuordnungsStand::Weiter();
    m_pTraegerFlaeche = pFlaeche;
    // The right angle is written into the pattern, so a division without one cannot be bound to a
    // plane.
    if (!m_pMuster)
        ThrowNullPointer();
    m_pMuster->SetWinkel1(kPi / 2, FALSE);
}

void CTeilung::MerkeMuster()
{
    // Shares the pattern without copying it: a later change made inside the pattern shows through
    // both pointers.
    m_pGesichertesMuster = m_pMuster;
}

void CTeilung::SetzeAchseAusTraegerFlaeche()
{
    if (!m_pTraegerFlaeche)
        ThrowNullPointer();
    m_Ursprung = m_pTraegerFlaeche->GetBezugspunkt();
    // The angle is taken in plan, so the axis has no z part even on a sloping plane. An angle of
    // pi/2 gives (0, 1, 0) up to rounding.
    const double dRichtung = m_pTraegerFlaeche->GetBezugsRichtung();
    m_Richtung = CPunkt(std::cos(dRichtung), std::sin(dRichtung), 0.0, FALSE, FALSE);
}

CTraegerFlaeche* CTeilung::GetTraegerFlaeche() const
{
    return m_pTraegerFlaeche;
}

CHolzMuster* CTeilung::GetMuster() const
{
    return m_pMuster;
}

void CTeilung::SetMuster(CHolzMuster* pMuster)
{
    m_pMuster = pMuster;
}

double CTeilung::GetHolzBreite() const
{
    return m_pMuster ? m_pMuster->GetBreiteMass() : 0.0;
}

BOOL CTeilung::IsBogenGaupenTeilung() const
{
    const CTraegerFlaeche* pFlaeche = GetEigeneTraegerFlaeche();
    const CGaupe* pGaupe = pFlaeche ? pFlaeche->GetHausGrund() : nullptr;
    // Tested before the dormer kind is asked for, because the service takes the dormer by
    // reference.
    if (!IsSparrenTeilung() || !pGaupe)
        return FALSE;
    const int nArt = CTraegerFlaechenDienste::Get().GetGaupenArt(*pGaupe);
    return nArt == kBogenGaupe6 || nArt == kBogenGaupe7 ||
           (nArt == kBogenGaupe5 && !IstGaupenFront(pFlaeche));
}

double CTeilung::GetAchsposition(const CPunkt& punkt) const
{
    // The scalar product is a length only while the direction has unit length. Origin (2, 1, 0),
    // direction (0, 1, 0) and point (5, 4, 7) give 3.
    const CPunkt d = punkt - m_Ursprung;
    return d.x * m_Richtung.x + d.y * m_Richtung.y + d.z * m_Richtung.z;
}

void CTeilung::Transformieren(const CAbbildung& abbildung)
{
    abbildung.Abbilden(m_Ursprung);
    // The flag must be cleared before the mapping, so that a shift moves the origin but leaves the
    // direction alone.
    m_Richtung.SetPosition(FALSE);
    abbildung.Abbilden(m_Richtung);
}

void CTeilung::SetAbstand(double dAbstand)
{
    SetzeGesetzt(m_Abstand, dAbstand);
}

void CTeilung::SetArt(int nArt)
{
    SetzeGesetzt(m_Art, nArt);
}

void CTeilung::SetModus(int nModus)
{
    m_Modus.m_Value = static_cast<WORD>(nModus);
}

void CTeilung::HaengePositionAn(CTeilungsPosition* pPosition)
{
    // Appends without looking at the value; SortiereEin is the way in for a position whose place
    // is not known to be last.
    m_Positionen.AddTail(pPosition);
    pPosition->SetTeilung(this);
}

void CTeilung::SichernPosition(CTeilungsPosition* pPosition)
{
    m_GesichertePositionen.AddTail(pPosition);
    pPosition->SetTeilung(this);
}

int CTeilung::GetTraegerArt() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetArt() : 0;
}

int CTeilung::GetReferenzNummer() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetNummer() : 0;
}

void CTeilung::KopiereMuster(CRefPointer<CHolzMuster>& muster) const
{
    muster = m_pMuster ? m_pMuster->ErzeugeKopie() : nullptr;
    if (muster)
        muster->AddToDataBase(FALSE);
}

CTeilung* CTeilung::FindeTeilung(const CTraegerFlaeche* pFlaeche, BOOL bNurSparren)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    return pBerechnung ? pBerechnung->GetTeilungsFolge().FindeTeilungAuf(pFlaeche, bNurSparren) : nullptr;
}

// A null answer means that the division has been given up for deletion and may already be
// destroyed, so the caller must not touch its members afterwards.
CTraegerFlaeche* CTeilung::BindeAktuelleTraegerFlaeche()
{
    CTraegerFlaeche* pFlaeche = GetAktuelleTraegerFlaeche(m_pTraegerFlaeche);
    // A plane superseded without a successor is gone with the recomputation.
    if (!pFlaeche || pFlaeche->GetZustand() == CTraegerFlaeche::Alt)
    {
        // The deletion may drop the store's hold on the division while it still runs.
        const CRefPointer<CTeilung> pHalter(this);
        CBerechnungsPhasen::Get().LoescheTeilung(*this);
        return nullptr;
    }
    // Called even when the plane is the same object, so that the axis follows a plane whose
    // geometry has changed.
    SetTraegerFlaeche(pFlaeche);
    return pFlaeche;
}

void CTeilung::MarkiereZurBerechnung()
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const CTraegerPtrArray* pListe = pFlaeche ? CTraegerMultiPlane::GetKennungsListe(pFlaeche) : nullptr;
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    // The carrier body the planes are looked up in, else the computation's own.
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    if (!pKoerper && pBerechnung)
        pKoerper = pBerechnung->GetTraegerMultiPlane();
    // The list found in the body under the plane's identity object must be the plane's own list. A
    // plane that belongs to another carrier body is thus not marked.
    if (pBerechnung && pKoerper && pListe && pFlaeche->GetKennungsObjekt() &&
        pKoerper->FindKennungsListe(pFlaeche->GetKennungsObjekt()) == pListe)
        pBerechnung->SetBerechnen(this, 1);
}

void CTeilung::Aktualisieren(DWORD dwFlags)
{
    // The order matters: after a null answer the && stops before MarkiereZurBerechnung could use a
    // deleted division. Without either flag only the rebinding happens.
    if (BindeAktuelleTraegerFlaeche() &&
        (dwFlags & (CGesamtBerechnung::kDachGeometrie | CGesamtBerechnung::kDaecher)))
        MarkiereZurBerechnung();
}

void CTeilung::AddZusatzPosition(CBasePosition* pPosition)
{
    m_ZusatzPositionen.AddTail(pPosition);
}

void CTeilung::VerweiseZurueck()
{
    for (const CTeilungsListe* pListe : {&m_Positionen, &m_GesichertePositionen})
        for (POSITION pos = pListe->GetHeadPosition(); pos;)
            if (CTeilungsPosition* pPosition = pListe->GetNext(pos))
                pPosition->SetTeilung(this);
}

void CTeilung::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    // The order of the items below is the archive format. An archive of version 2 skips the extra
    // positions and the dropped link and starts with the owner.
    const WORD wVersion = SerializeVersion(ar, kTeilungVersion, 1);
    if (wVersion >= 4)
        m_ZusatzPositionen.Serialize(ar);
    // The former eaves-boarding link: always null, whatever was stored is dropped.
    if (wVersion >= 3)
    {
        // The item must still be read, or everything after it would be taken from the wrong place.
        CPtr<CDialogTarget> pVerworfen;
        SerializeItems(ar, pVerworfen);
    }
    if (wVersion >= 2)
        SerializeItems(ar, m_pBesitzer);
    SerializeItems(ar, m_pMuster, m_Art, m_Modus, m_Abstand, m_pTraegerFlaeche, m_Ursprung.x, m_Ursprung.y,
                   m_Ursprung.z, m_Richtung.x, m_Richtung.y, m_Richtung.z);
    if (ar.IsLoading())
        CZuordnungsStand::Weiter();
    // Goes through a LONG so that the archive item keeps its type whatever the member's is.
    LONG nReserve = m_nReserve;
    SerializeItems(ar, nReserve);
    m_nReserve = static_cast<int>(nReserve);
    m_Optionen.Serialize(ar);
    m_Positionen.Serialize(ar);
    m_GesichertePositionen.Serialize(ar);
    SerializeItems(ar, m_pGesichertesMuster);
    if (ar.IsLoading())
        VerweiseZurueck();
}
