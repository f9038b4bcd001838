/*
 * Holds the program's single building computation and ties it to the model through small stateless
 * service objects. Model code calls the installed services; these forward to the computation,
 * which collects marks in its buffer and members in its queue until a run works them off. Requests
 * that leave work behind create the computation on demand, while queries and change reports use it
 * just if it already exists. The carrier body is looked up or made lazily and is owned by the
 * store, not by the computation. Emptying the document switches the computation off before
 * anything is deleted, so that no step on the way builds a new body.
 */
#include "model/computation/object/GesamtBerechnung.h"

#include "core/FeldPtr.h"
#include "core/ScopedInstall.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "model/carriers/DachSchnittDienste.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/HRBTeilung.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/computation/driver/DachBerechnungsDienste.h"
#include "model/computation/driver/LaufHinweise.h"
#include "model/computation/driver/StandardDachHoelzer.h"
#include "model/computation/driver/StandardFirstPfetten.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/FirstLinie.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Hobeln.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/openings/Kamin.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Knagge.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/walls/WandPlatten.h"

#include <new>

namespace
{
// Set by GetGesamtBerechnung and reset by LoescheGesamtBerechnung, nowhere else. Code that reads
// it directly must cope with null; code that needs the computation to exist goes through
// GetGesamtBerechnung.
CGesamtBerechnung* s_pGesamtBerechnung = nullptr;

// The carrier-plane functions and sets reach the building's carrier body through the computation.
class CBerechnungsUmgebung : public CTraegerUmgebung
{
public:
    CTraegerMultiPlane* GetTraegerMultiPlane() const override
    {
        // Reads the pointer instead of calling GetGesamtBerechnung, so a mere question about the
        // carrier body does not bring the computation into being.
        return s_pGesamtBerechnung ? s_pGesamtBerechnung->GetTraegerMultiPlane() : nullptr;
    }
};
const CBerechnungsUmgebung s_umgebung;

class CBerechnungsDienste : public CGesamtBerechnungsDienste
{
public:
    // Without a computation the answer is no, and asking does not make one.
    BOOL IsAktiv() const override { return s_pGesamtBerechnung && s_pGesamtBerechnung->IsAktiv(); }
    void MeldeAenderung(CObject* pObjekt, int nEreignis) override
    {
        // A change report without a computation is dropped, unlike a mark, which creates one. The
        // class tests below form a chain, so an object is handled by the first class that fits,
        // and an object of another class is ignored.
        if (!s_pGesamtBerechnung)
            return;
        // A wall reports its end from its destructor too; what depends on it went with the
        // deletion that came before.
        if (auto* pWand = dynamic_cast<CWand*>(pObjekt))
        {
            if (!pWand->IsDying())
                s_pGesamtBerechnung->WandGeaendert(*pWand, nEreignis);
        }
        else if (auto* pTeilung = dynamic_cast<CTeilung*>(pObjekt))
            s_pGesamtBerechnung->TeilungGeaendert(*pTeilung, nEreignis);
        else if (auto* pOeffnung = dynamic_cast<CAuswechslung*>(pObjekt))
            s_pGesamtBerechnung->OeffnungGeaendert(*pOeffnung, nEreignis);
        else if (auto* pPlatten = dynamic_cast<CWandPlatten*>(pObjekt))
            s_pGesamtBerechnung->WandPlatteGeaendert(*pPlatten);
    }
    // The marks of an edit wait for the next run: the first one makes the computation, as
    // GetGesamtBerechnung does.
    void MarkiereGeaendert(CDialogTarget* pObjekt, BYTE byModus) override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetGeaendert(pObjekt, byModus);
    }
    void MarkiereSparrenTeilungen(const CKennungsObject& kennung, BYTE byModus) override
    {
        Feld_Ptr<CTeilung> teilungen;
        CKnagge::GetKnaggenTeilung(teilungen, &kennung);
        CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
        // The upper bound is the last index, not the count, hence the <=. The null test sits in
        // the loop condition, so without a computation no division is marked.
        for (int i = 0; pBerechnung && i <= teilungen.GetUpperBound(); ++i)
            pBerechnung->SetBerechnen(teilungen.GetAt(i), byModus);
    }
    void HolzAktualisiert(CHolz& holz) override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->HolzGeaendert(&holz, CGesamtBerechnung::kHolzAktualisiert);
    }
    void HolzBearbeitungAngefuegt(CHolz&) override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetHRBNummernVeraltet(TRUE);
    }
    void HolzZuBearbeiten(CHolz& holz) override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->AddHolz(&holz);
    }
    void SchnittHolzZuBearbeiten(CBearbeitetesHolz& holz) override
    {
        // A machined timber that is no CHolz has no place in the member queue and is passed over.
        if (auto* pHolz = dynamic_cast<CHolz*>(&holz))
            HolzZuBearbeiten(*pHolz);
    }
    void QuerschnittGeaendert(CHolz& holz) override
    {
        CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
        CBasePosition* pPosition = holz.GetPosition();
        if (!pBerechnung || !pPosition)
            return;
        // A position on a division is marked through its division point, so that the point is what
        // the next run finds. A position of another kind, or one without a point, is marked
        // itself. The cast gives both branches the common base type that SetGeaendert takes.
        const auto* pTeilungsPosition = dynamic_cast<const CTeilungsPosition*>(pPosition);
        CTeilungsPunkt* pPunkt = pTeilungsPosition ? pTeilungsPosition->GetTeilungsPunkt() : nullptr;
        pBerechnung->SetGeaendert(pPunkt ? static_cast<CDialogTarget*>(pPunkt) : pPosition, 1);
    }
    void BerechneHoelzer() override
    {
        // The arguments are roof geometry, default members and layer members, in that order. Here
        // the roof carrier planes are left as they are and the members alone are brought up to
        // date.
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->Berechnen(FALSE, TRUE, TRUE);
    }
    void BerechneDachGeometrie() override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->Berechnen(TRUE, FALSE, FALSE);
    }
    void Berechnen() override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->Berechnen(TRUE, TRUE, TRUE);
    }
    void BerechneLattenTeilungen() override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->BerechneLattenTeilungen();
    }
    void BerechneKamine(const std::vector<CKamin*>& kamine) override
    {
        CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
        if (!pBerechnung || kamine.empty())
            return;
        // The computation takes openings of every kind in its own array type, so the chimneys are
        // copied over as their base class.
        Feld_Ptr<CAuswechslung> liste;
        for (CKamin* pKamin : kamine)
            liste.Add(pKamin);
        pBerechnung->BerechneKamine(liste);
        // BerechneKamine works at once, outside Berechnen, so the members it queued would keep
        // waiting for their machinings without this call. It has to come second, once the queue is
        // filled.
        pBerechnung->AutomatischeBearbeitungen();
    }
    void VermerkeFehler(LPCTSTR pszWas) const override { VermerkeBerechnungsFehler(pszWas); }
    void VermerkeLaufHinweis(UINT nTextId, const CString& zeile) const override
    {
        ::VermerkeLaufHinweis(nTextId, zeile);
    }
};
CBerechnungsDienste s_dienste;
// The model reaches the computation through its services from the start, so that a mark made
// before the computation was asked for makes it.
const struct CDiensteAmStart
{
    // Runs during static initialisation. Objects of one source file are constructed in the order
    // of their definition, so s_dienste must stay defined above this one.
    CDiensteAmStart() { CGesamtBerechnungsDienste::Install(&s_dienste); }
} s_diensteAmStart;

// The model's walls are cut at the roof by the computation.
class CBerechnungsDachSchnitt : public CDachSchnittDienste
{
public:
    void SchneideMitDaechern(typeDachArr& dach, const CRefObjectArray<CTraegerFlaeche>& flaechen,
                             CRefObjectArray<CTraegerFlaeche>& teile, CKennungsObject* pBesitzer,
                             BOOL bBesitzerSchicht, int nSchichtCode) const override
    {
        SchneideWandAmDach(dach, flaechen, teile, pBesitzer, bBesitzerSchicht, nSchichtCode);
    }
};
CBerechnungsDachSchnitt s_dachSchnitt;

// The default roof timber the model makes itself: the rafters, purlins, hip and valley rafters and
// ridge purlins of the timber macros.
class CModellDachHoelzer : public CDachBerechnungsDienste
{
public:
    void ErzeugeDachStandardHoelzer(BOOL /*bArt2*/) override
    {
        const CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>();
        if (pEinstellungen)
            ErzeugeStandardSparrenUndPfetten(*pEinstellungen);
        // The rafters and purlins above need just the settings; hip rafters and ridge purlins are
        // built on the carrier body and are left out when there is none. Each of the two also has
        // its own switch.
        CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        if (pKoerper && pEinstellungen && CGesamtBerechnung::IsGratSparrenAutomatisch())
            ErzeugeStandardGratSparren(*pKoerper, pEinstellungen->m_Holzmakro_15,
                                       pEinstellungen->m_Holzmakro_16);
        if (pKoerper && pEinstellungen && pEinstellungen->m_Holzmakro_10 != 0)
            ErzeugeStandardFirstPfetten(*pKoerper, *pEinstellungen);
    }
};
CModellDachHoelzer s_dachHoelzer;
} // namespace

CGesamtBerechnung* GetGesamtBerechnung()
{
    if (!s_pGesamtBerechnung)
    {
        // A failed allocation yields null: nothing is installed then, and the next call tries
        // again. The pointer is assigned before the installs below, so a service reached through
        // them already finds the computation.
        s_pGesamtBerechnung = new (std::nothrow) CGesamtBerechnung;
        if (s_pGesamtBerechnung)
        {
            CScopedInstall<const CTraegerUmgebung>::InstallBeneath(&s_umgebung);
            CScopedInstall<CGesamtBerechnungsDienste>::InstallBeneath(&s_dienste);
            CScopedInstall<CDachSchnittDienste>::InstallBeneath(&s_dachSchnitt);
            CScopedInstall<CDachBerechnungsDienste>::InstallBeneath(&s_dachHoelzer);
        }
    }
    return s_pGesamtBerechnung;
}

CGesamtBerechnung* FindeGesamtBerechnung()
{
    return s_pGesamtBerechnung;
}

void LoescheGesamtBerechnung()
{
    CScopedInstall<const CTraegerUmgebung>::InstallBeneath(nullptr);
    // The model services are the one set that stays installed: they test the pointer themselves,
    // and a later mark can make a new computation. The other three are withdrawn before the object
    // they lead to is deleted.
    CScopedInstall<CGesamtBerechnungsDienste>::InstallBeneath(&s_dienste);
    CScopedInstall<CDachSchnittDienste>::InstallBeneath(nullptr);
    CScopedInstall<CDachBerechnungsDienste>::InstallBeneath(nullptr);
    delete s_pGesamtBerechnung;
    s_pGesamtBerechnung = nullptr;
}

CGesamtBerechnung::CGesamtBerechnung()
    : m_pHolzListe(std::make_unique<CTypedHolzList>()), m_pDachKoerper(std::make_unique<typeDachArr>(1)),
      m_pUmrissFlaechen(std::make_unique<CTraegerArray>())
{
}

// Defined here and not in the header, because the unique_ptr members need their complete types for
// deletion and the header merely declares those types forward.
CGesamtBerechnung::~CGesamtBerechnung() = default;

// ---- marking

void CGesamtBerechnung::SetGeaendert(CDialogTarget* pObjekt, BYTE byModus)
{
    if (!pObjekt)
        return;
    m_Buffer.MarkiereGeaendert(*pObjekt);
    // The mode byte holds the latest call's value: marking an object with 1 and then with 2 leaves
    // 2.
    pObjekt->m_byModus = byModus;
}

void CGesamtBerechnung::SetGeaendertListe(const Feld_Ptr<CDialogTarget>& objekte, BYTE byModus)
{
    // The lower end is worked out from upper bound and size, so the array need not start at 0.
    // Indexes 0 to 3 give 3 + 1 - 4 = 0, indexes 1 to 4 give 4 + 1 - 4 = 1. For an empty array the
    // end lies one above the start, and the loop does not run. The cast keeps the subtraction
    // signed.
    for (int i = objekte.GetUpperBound(); i >= objekte.GetUpperBound() + 1 - static_cast<int>(objekte.GetSize()); --i)
        SetGeaendert(objekte.GetAt(i), byModus);
}

void CGesamtBerechnung::SetBerechnen(CTeilung* pTeilung, BYTE byModus)
{
    if (!pTeilung)
        return;
    CTeilung* pMarkiert = pTeilung;
    // The division under a cleat division may be null, and then nothing enters the buffer. The
    // mode byte is still set, and on the division passed in, not on the one marked.
    if (pTeilung->IsKindOf(RUNTIME_CLASS(CKnaggenTeilung)))
        pMarkiert = CBerechnungsPhasen::Get().GetTeilungUnterKnaggen(*pTeilung);
    if (pMarkiert)
        m_Buffer.MarkiereBerechnen(*pMarkiert);
    pTeilung->m_byModus = byModus;
}

namespace
{
// The walls of a timber-frame project and those of a dormer whose walls are timber-frame walls
// get the frame-wall stud division.
bool IstHRBWand(const CWand& wand)
{
    // A wall whose ground plan is no dormer gives null here, and the project kind alone decides.
    const auto* pGaupe = dynamic_cast<const CGaupe*>(wand.GetHausGrund());
    return IstBauvorhabenArt2() || (pGaupe && pGaupe->m_Holzrahmen.m_Value == 1);
}
} // namespace

CPfostenTeilung* CGesamtBerechnung::ErzeugePfostenTeilung(CWand& wand)
{
    const bool bHRB = IstHRBWand(wand);
    // An existing division is kept or converted, and this path does not mark it for recomputation;
    // a caller that needs that must mark the answer itself.
    if (wand.GetPfostenTeilung())
        return bHRB ? CHRBTeilung::WandleInHRBTeilung(wand) : CHRBTeilung::WandleInPfostenTeilung(wand);
    // The local reference keeps the new division alive until the wall has taken it. The plain
    // pointer returned outlives this method because the wall holds on to the division, so
    // SetPfostenTeilung must not be dropped or moved past the end.
    const CRefPointer<CPfostenTeilung> pTeilung(bHRB ? new CHRBTeilung(&wand)
                                                     : new CPfostenTeilung(&wand, TRUE));
    wand.SetPfostenTeilung(pTeilung);
    SetBerechnen(pTeilung, 1);
    return pTeilung;
}

void CGesamtBerechnung::SetSchichtGeaendert(CDialogTarget* pSchicht)
{
    // Unlike the other marks, this one leaves the object's mode byte untouched.
    if (pSchicht)
        m_Buffer.MarkiereSchicht(*pSchicht);
}

void CGesamtBerechnung::SetHausGrundGeaendert(CDialogTarget* pHausGrund, BYTE byModus)
{
    if (!pHausGrund)
        return;
    m_Buffer.MarkiereHausGrund(*pHausGrund);
    pHausGrund->m_byModus = byModus;
}

// ---- the member queue

void CGesamtBerechnung::AddHolz(CHolz* pHolz)
{
    if (!pHolz || m_pHolzListe->Enthaelt(pHolz))
        return;
    // The flag is written directly and not through the buffer, so queueing a member does not count
    // as a change. A member without a position is queued all the same.
    if (CBasePosition* pPosition = pHolz->GetPosition())
        pPosition->m_nMarkiert = 1;
    m_pHolzListe->AddTail(pHolz);
}

// ---- the carrier body

CTraegerMultiPlane* CGesamtBerechnung::GetTraegerMultiPlane()
{
    // A body already held is returned even while switched off; the switch governs just the search
    // and the making of a new one.
    if (m_pTraegerMultiPlane || !IsAktiv())
        return m_pTraegerMultiPlane;
    CTypIter<CTraegerMultiPlane> iter(TRUE);
    // Stops at the first valid body in the store; invalid ones are passed over, and if no valid
    // one turns up a new body is made.
    for (CTraegerMultiPlane* pKoerper = iter.GetNext(); pKoerper && !m_pTraegerMultiPlane; pKoerper = iter.GetNext())
        if (pKoerper->IsGueltig())
            m_pTraegerMultiPlane = pKoerper;
    if (!m_pTraegerMultiPlane)
    {
        // The member variable merely watches the body. This reference therefore has to hold it
        // until AddToDataBase has handed it to the store; otherwise the new body would have no
        // owner.
        const CRefPointer<CTraegerMultiPlane> pNeu(new CTraegerMultiPlane);
        pNeu->AddToDataBase(0);
        m_pTraegerMultiPlane = pNeu;
    }
    return m_pTraegerMultiPlane;
}

void CGesamtBerechnung::VergissTraegerMultiPlane()
{
    // Lets go of the pointer but leaves the body in the store, where the next GetTraegerMultiPlane
    // finds it again if it is still valid.
    m_pTraegerMultiPlane = nullptr;
}

// ---- the document

void CGesamtBerechnung::Abschalten()
{
    // Comes first because the deletions below can report back: while the switch is off,
    // GetTraegerMultiPlane makes no new body. The other bits of the flag word are kept.
    m_dwFlags &= ~kAn;
    // Corners, openings, dormers, framing, positions with their members, divisions and machinings
    // let go of what they hold, so that none of them outlives the project.
    CLoeschDienste::Get().LoescheAlles();
    // The layered roof bodies stand on the building's carrier body: they go with it.
    EntferneSchichtDaecher();
    // Tested again at this point, since the deletions above may have taken the body along and the
    // watching pointer is then null.
    if (m_pTraegerMultiPlane)
        m_pTraegerMultiPlane->RemoveFromDataBase();
    m_pTraegerMultiPlane = nullptr;
    // The lines refer to edges of the body just removed and each holds a combined edge of its own,
    // so they are emptied with it.
    LoescheFirstKanten(m_FirstLinien);
    // Cleared a second time so that the computation is off on leaving, even if a step in between
    // switched it on.
    m_dwFlags &= ~kAn;
}

void CGesamtBerechnung::NachSpeichern()
{
    // Members are brought up to date without touching the roof geometry; while switched off the
    // call does nothing.
    Berechnen(FALSE, TRUE, TRUE);
}

