#include "geometry/booleans/FlaechenOperation.h"

#include "core/ScopedInstall.h"
#include "core/SwallowExceptions.h"
#include "geometry/Dienste.h"
#include "geometry/Parameter.h"
#include "geometry/Projektion.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "geometry/booleans/ErgebnisAufbau.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/PunktAbbildung.h"
#include "geometry/booleans/RandKanten.h"
#include "geometry/booleans/StreifenZerlegung.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace
{
std::function<void(int)>& VersuchsHaken()
{
    static std::function<void(int)> haken;
    return haken;
}

int Operation(int nArt, KantenFlaechenArray& ergebnis, const FlaechenSets& sets, const CEbene* pEbene,
              const CPunkt* pRichtung)
{
    MultiKistenParam block;
    block.m_nArt = nArt;
    return FlaechenOperation(block, ergebnis, sets, pEbene, pRichtung);
}

template <class F> void FuerJedeFlaeche(const CFlaechenListe* pSet, F f)
{
    if (pSet == nullptr)
        return;
    for (int i = pSet->m_nBase; i <= pSet->GetUpperBound(); ++i)
        if (CFlaeche* pFlaeche = pSet->GetAt(i))
            f(*pFlaeche, i - pSet->m_nBase + 1);
}

// Each edge of the area in the order of its numbers over all curves, as the area's own look-up by
// number gives them, without counting the edges again for every one.
template <class F> void FuerJedeKante(const CFlaeche& flaeche, F f)
{
    for (int i = 1; i <= flaeche.GetAnzahlKurven(); ++i)
        if (const CKurve* pKurve = flaeche.GetKurve(i))
            for (int k = 1; k <= pKurve->GetAnzahlKanten(); ++k)
                f(pKurve->GetKante(k, FALSE));
}

bool IsLeer(const CFlaechenListe* pSet)
{
    return pSet == nullptr || pSet->GetSize() == 0;
}

// The plane of the first area with a usable plane; null when there is none.
const CEbene* ErsteEbene(const CFlaechenListe* pSet, bool bNurErste)
{
    if (IsLeer(pSet))
        return nullptr;
    for (int i = pSet->m_nBase; i <= pSet->GetUpperBound(); ++i)
    {
        const CFlaeche* pFlaeche = pSet->GetAt(i);
        const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
        if (bNurErste || (pEbene != nullptr && pEbene->IsValid() && pEbene->GetNormale().Betrag() > 0.5))
            return pEbene != nullptr && pEbene->IsValid() ? pEbene : nullptr;
    }
    return nullptr;
}

const CEbene* EbeneDerFlaechen(const FlaechenSets& sets)
{
    for (int s = 0; s < MultiKistenParam::AnzahlSets; ++s)
        if (!IsLeer(sets.p[s]))
            return ErsteEbene(sets.p[s], s % 2 == 1);
    return nullptr;
}

CPunkt Projektionsrichtung(const CEbene& ebene, const CPunkt* pRichtung)
{
    if (pRichtung != nullptr)
    {
        CPunkt d = *pRichtung;
        d.SetPosition(FALSE);
        if (d.Normiere() && std::fabs(d.Skalarprodukt(ebene.GetNormale())) >= GeoEps2())
            return d;
    }
    CPunkt d = -ebene.GetNormale();
    d.SetPosition(FALSE);
    return d;
}

void KantenLaden(MultiKistenParam& block, const CFlaechenListe* pSet, int nSet)
{
    if (pSet == nullptr)
        return;
    block.m_nFlaechen[nSet] = pSet->GetSize();
    CSchnittKante2DListe& liste = block.m_kanten[nSet];
    const double dEps = GeoEps();
    CPunkt normale = block.Normale();
    const CPunktAbbildung projektion(block.m_projektion);
    try
    {
        FuerJedeFlaeche(pSet,
                        [&](const CFlaeche& flaeche, int nFlaeche)
                        {
                            // An area running against the working plane is read turned round, so that every
                            // set's boundary runs one way and the caller's area stays as it is.
                            const bool bGegen = flaeche.GetNormale()->Skalarprodukt(normale) < 0.0;
                            // The edges of a curve share their points: each point is mapped once.
                            const CObjPunkt* pVorigesEnde = nullptr;
                            CPunkt2D vorigesEnde;
                            FuerJedeKante(flaeche, [&](CObjKante* pKante)
                            {
                                if (pKante == nullptr || pKante->GetAnfangsPunkt() == nullptr)
                                    return;
                                const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt();
                                const CObjPunkt* pEnde = pKante->GetEndPunkt();
                                CPunkt2D a =
                                    pAnfang == pVorigesEnde ? vorigesEnde : projektion.BildXY(*pAnfang);
                                CPunkt2D b = projektion.BildXY(*pEnde);
                                pVorigesEnde = pEnde;
                                vorigesEnde = b;
                                if (bGegen)
                                    std::swap(a, b);
                                CSchnittKante2D& kante = liste.emplace_back(a, b, nSet, nFlaeche);
                                kante.SetSenkrecht(std::fabs(a.x - b.x) < dEps);
                                kante.SetQuellKante(pKante);
                            });
                        });
    }
    catch (...)
    {
        // The edges loaded so far stay; the sweep decides whether they suffice.
        DropCaughtException();
    }
    // Subtracted sets, and B in a difference, run the other way so the result boundary runs one way.
    const bool bUmdrehen =
        block.m_nArt == MultiKistenParam::Differenz ? (nSet == 1 || nSet == 2) : (nSet == 1 || nSet == 3);
    if (bUmdrehen)
        for (CSchnittKante2D& k : liste)
            k.Umdrehen();
    DebugFlaechenschnitt::Eingaben(*pSet);
}

// One sweep and loop tracing; 0 when any step fails or raises.
int Versuch(MultiKistenParam& block, KantenFlaechenArray& ergebnis, int nVersuch)
{
    try
    {
        if (VersuchsHaken())
            VersuchsHaken()(nVersuch);
        return StreifenZerlegen(block) && RandKantenErzeugen(block) ? ErgebnisAufbauen(block, ergebnis) : 0;
    }
    catch (...)
    {
        // A failed attempt answers 0: the driver tries the next one.
        DropCaughtException();
        return 0;
    }
}

void WeiterDrehen(MultiKistenParam& block)
{
    const CAffineAbbildung drehung(CPunkt(0.0, 0.0, 1.0), DegToRad(3.5), nullptr);
    const CAffineAbbildung bisher(block.m_zusatzDrehung);
    block.m_zusatzDrehung.Zuweisen(drehung);
    block.m_zusatzDrehung.Verketten(bisher);
}
// The frame map, the projection and the plane height of the block's working plane.
// Whether the projection could be made: along a direction parallel to the plane it cannot.
bool RahmenBerechnen(MultiKistenParam& block, const CPunkt* pRichtung)
{
    const CEbene& ebene = block.m_ebene;
    const CParaProjektion projektion(ebene, Projektionsrichtung(ebene, pRichtung));
    CAffineAbbildung flachlegen(ebene.GetHorizontalWinkel(), 0.0, ebene.GetNeigungswinkel(), nullptr, TRUE);
    CPunkt normale = ebene.GetNormale();
    normale.SetPosition(FALSE);
    if (flachlegen.GetBild(normale).z < 0.0)
    {
        // A plane facing down is laid flat facing up, so that its loops turn the same way as others.
        const CAffineAbbildung wenden(CPunkt(1.0, 0.0, 0.0), GeoDienste::dPi, nullptr);
        const CAffineAbbildung bisher(flachlegen);
        flachlegen.Zuweisen(wenden);
        flachlegen.Verketten(bisher);
    }
    block.m_systemAbbildung.Zuweisen(block.m_zusatzDrehung);
    block.m_systemAbbildung.Verketten(flachlegen);
    block.m_projektion.Zuweisen(block.m_systemAbbildung);
    block.m_projektion.Verketten(projektion);
    CPunkt aufpunkt;
    ebene.GetAufpunkt(aufpunkt);
    aufpunkt.SetPosition(TRUE);
    block.m_dEbenenHoehe = block.m_projektion.GetBildZ(aufpunkt);
    block.m_projektion.SetVerschiebung(block.m_projektion.GetVerschiebung() -
                                       CPunkt(0.0, 0.0, block.m_dEbenenHoehe));
    return projektion.HatMatrix() != FALSE;
}

// What a frame is made from, bit for bit: the plane, the projection direction and the tolerance.
using RahmenSchluessel = std::array<std::uint64_t, 13>;

RahmenSchluessel Schluessel(const CEbene& ebene, const CPunkt* pRichtung)
{
    const CPunkt& n = ebene.GetNormale();
    const CPunkt r = pRichtung != nullptr ? *pRichtung : CPunkt();
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    return {bits(n.x),
            bits(n.y),
            bits(n.z),
            n.GetFlags(),
            bits(ebene.GetD()),
            static_cast<std::uint64_t>(ebene.GetZustand()),
            pRichtung != nullptr,
            bits(r.x),
            bits(r.y),
            bits(r.z),
            r.GetFlags(),
            bits(GeoEps()),
            bits(GeoEps2())};
}

// The last frame a new block made on this thread, with what it was made from. Making a frame costs
// as much as the sweep of two small polygons, and operations follow each other by the thousand on
// the planes of a few areas.
struct CLetzterRahmen
{
    bool bGueltig = false;
    RahmenSchluessel schluessel{};
    CAffineAbbildung systemAbbildung;
    CAffineAbbildung projektion;
    double dEbenenHoehe = 0.0;
    // The normal of the working plane as taking the plane over makes it.
    std::optional<CPunkt> normale;
};

// The working plane and frame of the block, copied from the last frame made where it is made from
// the same plane, direction and tolerance, which needs only the plane's normal. Only a new block's
// frame is kept: a retry turns it further.
void ArbeitsrahmenSetzen(MultiKistenParam& block, const CEbene& quelle, const CPunkt* pRichtung)
{
    if (std::exchange(block.m_bRahmenGemacht, true))
    {
        // Taken over again under the attempt's tolerance.
        block.m_ebene = quelle;
        block.m_normale.reset();
        RahmenBerechnen(block, pRichtung);
        return;
    }
    __attribute__((tls_model("initial-exec"))) thread_local CLetzterRahmen letzter;
    const RahmenSchluessel schluessel = Schluessel(quelle, pRichtung);
    if (letzter.bGueltig && letzter.schluessel == schluessel)
    {
        block.m_normale.emplace(*letzter.normale);
        block.m_systemAbbildung.Zuweisen(letzter.systemAbbildung);
        block.m_projektion.Zuweisen(letzter.projektion);
        block.m_dEbenenHoehe = letzter.dEbenenHoehe;
        return;
    }
    block.m_ebene = quelle;
    // A frame that failed is made again each time, so that it reports its failure each time.
    letzter.bGueltig = RahmenBerechnen(block, pRichtung);
    letzter.normale.emplace(block.m_ebene.GetNormale());
    letzter.schluessel = schluessel;
    letzter.systemAbbildung.Zuweisen(block.m_systemAbbildung);
    letzter.projektion.Zuweisen(block.m_projektion);
    letzter.dEbenenHoehe = block.m_dEbenenHoehe;
}
} // namespace

int FlaechenSchnitt(KantenFlaechenArray& ergebnis, CFlaechenListe* pSet0, CFlaechenListe* pSet1,
                    CFlaechenListe* pSet2, CFlaechenListe* pSet3, const CEbene* pEbene,
                    const CPunkt* pRichtung)
{
    return Operation(MultiKistenParam::Schnitt, ergebnis, {{pSet0, pSet1, pSet2, pSet3}}, pEbene, pRichtung);
}

int FlaechenVereinigung(KantenFlaechenArray& ergebnis, CFlaechenListe* pSet0, CFlaechenListe* pSet1,
                        CFlaechenListe* pSet2, CFlaechenListe* pSet3, const CEbene* pEbene,
                        const CPunkt* pRichtung)
{
    return Operation(MultiKistenParam::Vereinigung, ergebnis, {{pSet0, pSet1, pSet2, pSet3}}, pEbene,
                     pRichtung);
}

int FlaechenDifferenz(KantenFlaechenArray& ergebnis, CFlaechenListe* pSet0, CFlaechenListe* pSet1,
                      CFlaechenListe* pSet2, CFlaechenListe* pSet3, const CEbene* pEbene,
                      const CPunkt* pRichtung)
{
    return Operation(MultiKistenParam::Differenz, ergebnis, {{pSet0, pSet1, pSet2, pSet3}}, pEbene,
                     pRichtung);
}

void SetFlaechenVersuchsHaken(std::function<void(int)> haken)
{
    VersuchsHaken() = std::move(haken);
}

int FlaechenVorbereiten(MultiKistenParam& block, const FlaechenSets& sets, const CEbene* pEbene,
                        const CPunkt* pRichtung)
{
    const CEbene* pArbeitsEbene = pEbene != nullptr ? pEbene : EbeneDerFlaechen(sets);
    if (pArbeitsEbene == nullptr || !pArbeitsEbene->IsValid())
        return 0;
    ArbeitsrahmenSetzen(block, *pArbeitsEbene, pRichtung);
    DebugFlaechenschnitt::NeuerVersuch();
    for (int s = 0; s < MultiKistenParam::AnzahlSets; ++s)
        KantenLaden(block, sets.p[s], s);
    block.AllokiereKoerperFlags();
    return 1;
}

void ProjektionDrehen(MultiKistenParam& block, const FlaechenSets& sets)
{
    try
    {
        const bool bFlach = block.Normale().z > 0.3;
        std::set<double> winkel;
        for (const CFlaechenListe* pSet : sets.p)
            FuerJedeFlaeche(pSet,
                            [&](const CFlaeche& flaeche, int)
                            {
                                FuerJedeKante(flaeche, [&](const CObjKante* pKante)
                                {
                                    if (pKante == nullptr || pKante->GetAnfangsPunkt() == nullptr)
                                        return;
                                    CPunkt richtung = pKante->GetRichtung();
                                    richtung.SetPosition(FALSE);
                                    double w = bFlach ? pKante->GetWinkelXY()
                                                      : block.m_projektion.GetBild(richtung).GetWinkelXY();
                                    if (w > GeoDienste::dPi)
                                        w -= GeoDienste::dPi;
                                    else if (w < -GeoDienste::dPi)
                                        w += GeoDienste::dPi;
                                    WertEinfuegen(winkel, w, 1e-9);
                                });
                            });
        if (winkel.size() < 2)
            return;
        double dLuecke = -1.0, dMitte = 0.0;
        for (auto it = winkel.begin(); std::next(it) != winkel.end(); ++it)
            if (const double d = *std::next(it) - *it; d > dLuecke)
            {
                dLuecke = d;
                dMitte = (*it + *std::next(it)) * 0.5;
            }
        block.m_zusatzDrehung.Zuweisen(CAffineAbbildung(CPunkt(0.0, 0.0, 1.0), dMitte, nullptr));
    }
    catch (...)
    {
        // The frame stays as it was; the later retries turn it further.
        DropCaughtException();
    }
}

int FlaechenOperation(MultiKistenParam& block, KantenFlaechenArray& ergebnis, const FlaechenSets& sets,
                      const CEbene* pEbene, const CPunkt* pRichtung)
{
    int nErgebnis = 0;
    // The later retries run with tolerances of their own; the caller's record comes back at the end.
    std::unique_ptr<CParameter> pWiederholung;
    CScopedInstall<CParameter> toleranz(g_pParameter);
    try
    {
        double f = 1.0;
        nErgebnis = FlaechenVorbereiten(block, sets, pEbene, pRichtung);
        for (int nFehlschlaege = 0; nErgebnis == 1;)
        {
            if (Versuch(block, ergebnis, nFehlschlaege + 1))
            {
                DebugFlaechenschnitt::Ergebnisse(ergebnis);
                break;
            }
            ++nFehlschlaege;
            block.Reset();
            if (nFehlschlaege == 1)
                ProjektionDrehen(block, sets);
            else
                WeiterDrehen(block);
            ergebnis.RemoveAndDeleteAll();
            // From the seventh attempt on the tolerance alternates around its default, moving away.
            const int n = nFehlschlaege - 1;
            if (n > 4)
            {
                double dEps = 0.0;
                if (n % 2 == 1)
                    dEps = 1e-5 / f;
                else
                {
                    f *= 0.5;
                    dEps = 1e-5 * f;
                }
                auto pNeu = std::make_unique<CParameter>(dEps);
                toleranz.Replace(pNeu.get());
                pWiederholung = std::move(pNeu);
            }
            if (!FlaechenVorbereiten(block, sets, pEbene, pRichtung) || n >= 10)
                nErgebnis = 0;
        }
    }
    catch (...)
    {
        // The boolean answers 0 (not possible) for any failure: its caller tries another way or reports.
        nErgebnis = 0;
        DropCaughtException("Exception in Flächenoperation\n");
    }
    return nErgebnis;
}
