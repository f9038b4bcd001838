// What a member is to other members, and the bodies derived from its own: the body with what its
// partners cut into it, the ridge-slit body, the expected contacts of the clash check, the flush
// partners of a joint and of a lap at a third member, and the dormer membership.
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/machining/Blatten.h"
#include "model/machining/FirstSpalt.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/KopfAbschnitt.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>
#include <vector>

namespace
{
// The face kind of the faces a partner cuts into the member.
constexpr int kPartnerFlaeche = 9;
// Where a partner's body counts as reaching into the member's.
constexpr double kUeberlappung = -0.001;
// How far apart two tops may lie and still be flush.
constexpr double kBuendig = 0.001;

// The machinings of the member, held while they are walked.
std::vector<CPtr<CBaseBearbeitung>> Bearbeitungen(const CHolz& holz)
{
    std::vector<CPtr<CBaseBearbeitung>> bearbeitungen;
    const CTypedBearbeitungsList& liste = holz.GetBearbeitungen();
    for (POSITION position = liste.GetHeadPosition(); position;)
        if (CBaseBearbeitung* pBearbeitung = *liste.GetNext(position))
            bearbeitungen.emplace_back(pBearbeitung);
    return bearbeitungen;
}

template <class T> std::vector<T*> BearbeitungenDerKlasse(const CHolz& holz)
{
    std::vector<T*> treffer;
    for (CBaseBearbeitung* pBearbeitung : Bearbeitungen(holz))
        if (auto* p = dynamic_cast<T*>(pBearbeitung))
            treffer.push_back(p);
    return treffer;
}

// Whether the member rests in the notches of a notch support: a member of an extra-rafter position,
// exactly a rafter, hip rafter or valley board, or an edge rafter.
bool RuhtInKerven(const CHolz& holz)
{
    const CBasePosition* pPosition = holz.GetPosition();
    return (pPosition && pPosition->IstSonderPosition1()) || holz.IstSparren() || holz.IstGratSparren() ||
           holz.IstKehlBohle() || holz.GetBezeichnungsId() == IDS_KIND_EDGE_RAFTER;
}

bool Enthaelt(const CKoerperArray& koerper, const CRefObject* pKoerper)
{
    for (int i = 1; i <= koerper.GetSize(); ++i)
        if (koerper.GetAt(i) == pKoerper)
            return true;
    return false;
}

// Every face the operation made gets the kind of partner faces, then the kind of the last of its
// source faces that lies on one of the member's own bodies.
void UebernehmeEigeneArten(CMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                           const CKoerperArray& eigene)
{
    for (int i = 1; i <= ergebnis.GetAnzahlFlaechen(); ++i)
    {
        auto* pFlaeche = KindCast<CHolzFlaeche>(ergebnis.GetFlaeche(i));
        const FlaechenListe* pQuellen = pFlaeche ? zuordnung.GetListe(pFlaeche) : nullptr;
        if (!pQuellen)
            continue;
        pFlaeche->SetFlaechenArt(kPartnerFlaeche);
        for (auto it = pQuellen->rbegin(); it != pQuellen->rend(); ++it)
        {
            const auto* pQuelle = KindCast<const CHolzFlaeche>(*it);
            if (pQuelle && Enthaelt(eigene, pQuelle->GetMultiPlane()))
            {
                pFlaeche->SetFlaechenArt(pQuelle->GetFlaechenArt());
                break;
            }
        }
    }
}

// The wall of the carrier plane the member's position lies on.
CWand* WandDesTraegers(const CHolz& holz)
{
    const CBasePosition* pPosition = holz.GetPosition();
    const CTraegerFlaeche* pTraeger = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
    return pTraeger ? pTraeger->GetWand() : nullptr;
}

// The top of the member's body: the largest extent along its own Z.
double Oberkante(const CHolz& holz)
{
    CPunkt minimum;
    CPunkt maximum;
    holz.HuellKoerper(minimum, maximum);
    CPunkt z;
    holz.GetRichtungZ(z);
    return maximum.Skalarprodukt(z);
}
// For a log: the bodies of the joists of its wall's joist-to-wall joints that reach into its body.
void SammleWandBalken(const CHolz& holz, CKoerperArray& schneider, const CHolzMultiPlane& koerper)
{
    const CWand* pWand = WandDesTraegers(holz);
    if (!pWand)
        return;
    for (CTypIter<CHolz> iter; CHolz* pBalken = iter.GetNext();)
    {
        CHolzMultiPlane* pBalkenKoerper = pBalken->GetKoerper();
        if (pBalken == &holz || !pBalkenKoerper)
            continue;
        for (const CDeckenbalken_an_Wand* pAnschluss :
             BearbeitungenDerKlasse<CDeckenbalken_an_Wand>(*pBalken))
            if (pAnschluss->GetWand() == pWand &&
                KoerperUeberschneidenSich(pBalkenKoerper, &koerper, kUeberlappung))
            {
                schneider.Add(pBalkenKoerper);
                break;
            }
    }
}
} // namespace

namespace
{
// The head bodies that the head machinings of the member's list cut into it as their partner.
void SammleKopfSchneider(const CHolz& holz, CKoerperArray& schneider)
{
    for (CBaseBearbeitung* pBearbeitung : Bearbeitungen(holz))
    {
        const int nSeite = pBearbeitung->GetKopfSeite();
        const CHolz* pErstes = KindCast<CHolz>(pBearbeitung->GetErstesHolz());
        if (nSeite == 0 || pBearbeitung->GetZweitesHolz() != &holz || !pErstes)
            continue;
        if (CHolzMultiPlane* pKopf = pErstes->GetKopfKoerper(nSeite > 0))
            schneider.Add(pKopf);
    }
}

// The union of the bodies less the cutters as one member body: each face of the result keeps the
// kind of the member's face it lies in, the others get kind 9; null when the operation gives none.
CRefPointer<CHolzMultiPlane> Verrechnet(CKoerperArray& koerper, CKoerperArray& schneider)
{
    CKoerperOperation operation(&koerper, nullptr, &schneider, nullptr);
    CKoerperArray ergebnis(1);
    operation.GetErgebnis(ergebnis);
    CRefPointer<CHolzMultiPlane> pNeu;
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
    {
        CMultiPlane* pErgebnis = ergebnis.GetAt(i);
        UebernehmeEigeneArten(*pErgebnis, operation.m_dictFlaechenZuordnung, koerper);
        if (!pNeu)
        {
            pNeu = new CHolzMultiPlane;
            if (!pNeu->AnhaengenKopien(pErgebnis))
                return nullptr;
        }
        else
            pNeu->UebernehmeKopien(pErgebnis);
    }
    return pNeu;
}
} // namespace

CHolz* CHolz::BerechneBearbeitungen()
{
    // Dropped: the finished body is a view of the member; it keeps the body it had at the failure.
    SwallowExceptions(
        [this]
        {
            if (!GetKoerper())
                return;
            if (GetBezeichnungsId() != IDS_KIND_HIP_RAFTER || CHolz::AutomatischeKerven())
                KervenBerechnung();
            CHolzMultiPlane* pKoerper = GetKoerper();
            if (!pKoerper)
                return;
            CKoerperArray koerper(1);
            koerper.Add(pKoerper);
            for (const BOOL bEnde : {FALSE, TRUE})
                if (CHolzMultiPlane* pKopf = GetKopfKoerper(bEnde))
                    koerper.Add(pKopf);

            CKoerperArray schneider(1);
            SammleKopfSchneider(*this, schneider);
            if (GetBezeichnungsId() == kArtBlockbohle)
                SammleWandBalken(*this, schneider, *pKoerper);

            if (koerper.GetSize() < 2 && schneider.GetSize() == 0)
                return;
            if (const CRefPointer<CHolzMultiPlane> pNeu = Verrechnet(koerper, schneider))
                SetKoerper(pNeu);
        },
        "Exception in CHolz::BerechneBearbeitungen()");
    return this;
}

CRefPointer<CHolzMultiPlane> CHolz::GetKoerperMitKopfloechern() const
{
    CHolzMultiPlane* pKoerper = GetKoerper();
    CRefPointer<CHolzMultiPlane> pErgebnis(pKoerper);
    // Dropped: the view shows the body without its mortises.
    SwallowExceptions(
        [&]
        {
            CKoerperArray schneider(1);
            if (pKoerper)
                SammleKopfSchneider(*this, schneider);
            if (schneider.GetSize() == 0)
                return;
            CKoerperArray koerper(1);
            koerper.Add(pKoerper);
            if (const CRefPointer<CHolzMultiPlane> pNeu = Verrechnet(koerper, schneider))
                pErgebnis = pNeu;
        },
        "Exception in CHolz::GetKoerperMitKopfloechern()");
    return pErgebnis;
}

void CHolz::GetFirstSpaltKoerper(CRefPointer<CHolzMultiPlane>& koerper)
{
    // The update rebuilds the body it finds in place: the member's own body is put aside meanwhile,
    // also while the member is hidden.
    const CRefPointer<CHolzMultiPlane> pGehalten(m_pKoerper);
    const auto schalte = [this](int nSchalter)
    {
        for (CFirstSpalt* pSpalt : BearbeitungenDerKlasse<CFirstSpalt>(*this))
            pSpalt->m_Schalter = Int(nSchalter);
    };
    m_pKoerper = nullptr;
    // Dropped: no slit body is handed out; the member's own body is put back below.
    SwallowExceptions(
        [&]
        {
            schalte(1);
            Aktualisieren(1);
            koerper = m_pKoerper;
        });
    // Dropped: the switches are put back on every way out, also after a failure above.
    SwallowExceptions([&] { schalte(0); });
    m_pKoerper = pGehalten;
}

void CHolz::AddHobelKoerper(CHobelMultiPlane* pKoerper)
{
    for (int i = m_hobel.GetUpperBound(); i >= 1; --i)
        if (!m_hobel.GetAt(i))
            m_hobel.RemoveAt(i);
    if (pKoerper && !m_hobel.Contains(pKoerper))
        m_hobel.Add(pKoerper);
}

void CHolz::EntferneAutoHobel()
{
    for (CHobel_AutoBearbeitung* pHobel : BearbeitungenDerKlasse<CHobel_AutoBearbeitung>(*this))
        CLoeschDienste::Get().LoescheBearbeitung(pHobel);
    m_hobel.RemoveAll();
}

BOOL CHolz::HatKopfAbschnittArt6() const
{
    for (const CKopfAbschnitt* pAbschnitt : BearbeitungenDerKlasse<CKopfAbschnitt>(*this))
        if (pAbschnitt->GetFlaechenArt() == CHolzFlaeche::kEndKopf)
            return TRUE;
    return FALSE;
}

BOOL CHolz::IstErwarteterKontakt(const CHolz& anderes) const
{
    if (GetBezeichnungsId() == kArtBlockbohle && anderes.GetBezeichnungsId() == kArtBlockbohle)
        return TRUE;
    if (anderes.IstKervenTraeger() && RuhtInKerven(*this))
        return TRUE;
    if (IstFuellHolz())
        return TRUE;
    if (IstKervenTraeger() && (RuhtInKerven(anderes) || anderes.IstFuellHolz()))
        return TRUE;
    for (CBaseBearbeitung* pBearbeitung : Bearbeitungen(*this))
    {
        if ((IstBolzenVerbindung(*pBearbeitung) || IstVerbindung(*pBearbeitung)) &&
            pBearbeitung->EnthaeltHolz(&anderes))
            return TRUE;
        if (anderes.GetBezeichnungsId() == kArtBlockbohle)
            if (const auto* pAnschluss = dynamic_cast<const CDeckenbalken_an_Wand*>(pBearbeitung))
                return pAnschluss->GetWand() && pAnschluss->GetWand() == WandDesTraegers(anderes);
    }
    return FALSE;
}

namespace
{
// The other member of the member's first machining that passes the test, handed out with it, when
// both members' tops lie flush; else null.
template <class Test>
CHolz* BuendigerPartnerDurch(const CHolz& holz, CBaseBearbeitung*& pBearbeitung, Test&& test)
{
    pBearbeitung = nullptr;
    for (CBaseBearbeitung* pKandidat : Bearbeitungen(holz))
        if (test(*pKandidat))
        {
            pBearbeitung = pKandidat;
            CHolz* pPartner =
                KindCast<CHolz>(pKandidat->GetErstesHolz() == &holz ? pKandidat->GetZweitesHolz()
                                                                    : pKandidat->GetErstesHolz());
            return pPartner && std::fabs(Oberkante(holz) - Oberkante(*pPartner)) <= kBuendig ? pPartner
                                                                                             : nullptr;
        }
    return nullptr;
}
} // namespace

CHolz* CHolz::GetBuendigerPartner(const CHolz& holz, CBaseBearbeitung*& pBearbeitung) const
{
    return BuendigerPartnerDurch(*this, pBearbeitung,
                                 [&holz](const CBaseBearbeitung& kandidat)
                                 {
                                     if (const auto* pBlatt = dynamic_cast<const CBlatten*>(&kandidat);
                                         pBlatt && !pBlatt->IstEckblatt())
                                         return false;
                                     return (IstBolzenVerbindung(kandidat) || IstVerbindung(kandidat)) &&
                                            kandidat.EnthaeltHolz(&holz);
                                 });
}

CHolz* CHolz::GetVerbindungsPartner(const CHolz& dritter, CBaseBearbeitung*& pBearbeitung) const
{
    return BuendigerPartnerDurch(*this, pBearbeitung,
                                 [&dritter](const CBaseBearbeitung& kandidat)
                                 {
                                     const auto* pBlatt = dynamic_cast<const CBlatten*>(&kandidat);
                                     return pBlatt && pBlatt->UeberlapptHolz(&dritter);
                                 });
}

BOOL CHolz::HatTraegerFlaeche(const std::function<bool(const CTraegerFlaeche&)>& test) const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return FALSE;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    return (pErste && test(*pErste)) || (pZweite && test(*pZweite));
}

BOOL CHolz::IstInGaupe(const CGaupe* pGaupe) const
{
    return HatTraegerFlaeche(
        [pGaupe](const CTraegerFlaeche& traeger)
        {
            const CGaupe* pDerGaupe = traeger.GetHausGrund();
            return pDerGaupe && (!pGaupe || pDerGaupe == pGaupe);
        });
}
