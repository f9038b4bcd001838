// The area cutting's second half: the selected edges chained into loops, the loops into result areas,
// and the entry points of the area.
#include "geometry/areas/FlaecheSchnittUtility.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaecheSchnittKante.h"
#include "geometry/booleans/FlaecheSchnitt.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace FlaechenSchnittMarke;
using namespace FlaechenSchnittIntern;

// ---- Chains ----

CObjKanteExt* CFlaecheSchnittUtility::FindeNachfolger(CKandidaten& kandidaten, CObjKanteExt* pAktuell,
                                                      CNewObjectArray<CObjKanteExt>&)
{
    const bool bGeteilt = pAktuell->GetArt() == CKante::Strecke;
    if (!bGeteilt && !pAktuell->KommtAusUnendlich())
        return nullptr;
    // A segment ends at a shared point, a ray from infinity at its own point, compared by value. A
    // ray that comes from infinity names its point as its start too, but never continues a chain.
    const CObjPunkt* pEnde = pAktuell->GetEndPunkt();
    std::vector<CObjKanteExt*> passende;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
    {
        CObjKanteExt* p = kandidaten.GetAt(i);
        if (!p->KommtAusUnendlich() &&
            (bGeteilt ? p->GetAnfangsPunkt() == pEnde : *p->GetAnfangsPunkt() == *pEnde))
            passende.push_back(p);
    }
    if (passende.size() <= 1)
        return passende.empty() ? nullptr : passende.front();
    const CPunkt d0 = pAktuell->GetRichtung();
    const CPunkt L = m_pFlaeche1->GetNormale()->Kreuzprodukt(d0);
    const auto winkel = [&](const CObjKanteExt* p)
    {
        const CPunkt d = p->GetRichtung();
        const double c = d.Skalarprodukt(d0);
        const double w = c <= -1.0 ? M_PI : (c >= 1.0 ? 0.0 : std::acos(c));
        return L.Skalarprodukt(d) < 0.0 ? -w : w;
    };
    CObjKanteExt* pBeste = passende.back();
    double dBeste = winkel(pBeste);
    for (size_t i = 0; i + 1 < passende.size(); ++i)
    {
        const double w = winkel(passende[i]);
        if (m_nModus == Vereinigung ? w < dBeste : w > dBeste)
        {
            pBeste = passende[i];
            dBeste = w;
        }
    }
    return pBeste;
}

namespace
{
// Removes from the candidates the first one with the same edge and curve, deleting it.
void EntferneGleichen(CKandidaten& kandidaten, const CObjKanteExt* p)
{
    const CObjKante* pKante = p->m_pKante;
    const CKurve* pKurve = p->m_pKurve;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
        if (kandidaten.GetAt(i)->m_pKante == pKante && kandidaten.GetAt(i)->m_pKurve == pKurve)
        {
            kandidaten.RemoveAt(i);
            return;
        }
}
} // namespace

CFlaecheSchnittUtility::Ende CFlaecheSchnittUtility::KettenEnde(CKandidaten& kandidaten,
                                                                CNewObjectArray<CObjKanteExt>& kette,
                                                                const CPunkt& start)
{
    CObjKanteExt* s = kette.GetAt(kette.GetSize());
    const int d = s->GetArt();
    // A full line closes on itself at infinity: it is a loop of its own, held once.
    if (d == CKante::Gerade)
    {
        s->m_bBenutzt = 1;
        return Ende::Fertig;
    }
    if (s->KommtAusUnendlich())
    {
        s->m_bBenutzt = 1;
        kette.RemoveAll();
        return Ende::Fertig;
    }
    if (s->GehtNachUnendlich())
    {
        if (!kette.GetAt(1)->KommtAusUnendlich())
        {
            for (int i = 1; i <= kette.GetSize(); ++i)
                kette.GetAt(i)->m_bBenutzt = 0;
            kette.RemoveAll();
        }
        return Ende::Fertig;
    }
    if (d != CKante::Strecke)
        return Ende::Fehler;
    const CPunkt E = *s->GetEndPunkt();
    if (E == start)
        return Ende::Fertig;
    const int nGroesse = kette.GetSize();
    int e = 1;
    while (e < nGroesse && !(*kette.GetAt(e)->GetAnfangsPunkt() == E || *kette.GetAt(e)->GetEndPunkt() == E))
        ++e;
    if (e < nGroesse)
    {
        if (nGroesse - e + 1 > 2)
        {
            // The chain ran into itself: the lead-in goes, the loop stays.
            if (kette.GetAt(e)->GetArt() == CKante::Strecke)
                ++e;
            kette.RemoveAt(1, e - 1);
            return Ende::Fertig;
        }
        for (int i = e; i <= nGroesse; ++i)
            EntferneGleichen(kandidaten, kette.GetAt(i));
        kette.RemoveAt(e, nGroesse - e + 1);
        return kette.GetSize() > 0 ? Ende::Weiter : Ende::Fertig;
    }
    if (nGroesse == 2 && *kette.GetAt(2)->GetEndPunkt() == *kette.GetAt(1)->GetAnfangsPunkt())
    {
        const CObjKanteExt erste = *kette.GetAt(1), zweite = *kette.GetAt(2);
        kette.RemoveAll();
        EntferneGleichen(kandidaten, &erste);
        EntferneGleichen(kandidaten, &zweite);
        return Ende::Fertig;
    }
    const CObjKante* pKante = s->m_pKante;
    const CKurve* pKurve = s->m_pKurve;
    if (pKante->GetKurveVorwaerts() != pKante->GetKurveRueckwaerts())
    {
        kette.RemoveAll();
        return Ende::Fertig;
    }
    kette.RemoveAt(nGroesse);
    for (int i = kandidaten.GetSize(); i >= 1; --i)
        if (kandidaten.GetAt(i)->m_pKante == pKante && kandidaten.GetAt(i)->m_pKurve == pKurve)
            kandidaten.RemoveAt(i);
    if (nGroesse < 2)
    {
        kette.RemoveAll();
        return Ende::Fertig;
    }
    return kette.GetSize() > 0 ? Ende::Weiter : Ende::Fertig;
}

int CFlaecheSchnittUtility::BildeKetten(CKetten& ketten, CKandidaten& kandidaten)
{
    if (KlassifiziereKanten() < 0)
        return 0;
    SammleKanten(kandidaten);
    // Chains start in list order; the end handling may delete candidates, so the order is taken first
    // and a candidate is used only while the list still holds it.
    std::vector<CObjKanteExt*> reihenfolge;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
        reihenfolge.push_back(kandidaten.GetAt(i));
    const auto enthalten = [&](const CObjKanteExt* p)
    {
        for (int i = 1; i <= kandidaten.GetSize(); ++i)
            if (kandidaten.GetAt(i) == p)
                return true;
        return false;
    };
    for (CObjKanteExt* p : reihenfolge)
    {
        if (!enthalten(p) || p->m_bBenutzt)
            continue;
        const CPunkt S = *p->GetAnfangsPunkt();
        auto* pKette = new CNewObjectArray<CObjKanteExt>(false);
        ketten.Add(pKette);
        p->m_bBenutzt = 1;
        pKette->Add(p);
        for (CObjKanteExt* s = p; s != nullptr;)
        {
            CObjKanteExt* pNaechster = FindeNachfolger(kandidaten, s, *pKette);
            if (pNaechster != nullptr && !pNaechster->m_bBenutzt)
            {
                pNaechster->m_bBenutzt = 1;
                pKette->Add(pNaechster);
                s = pNaechster;
                continue;
            }
            const Ende ende = KettenEnde(kandidaten, *pKette, S);
            if (ende == Ende::Fehler)
            {
                ketten.RemoveAt(ketten.GetSize());
                return 0;
            }
            s = ende == Ende::Weiter ? pKette->GetAt(pKette->GetSize()) : nullptr;
        }
        if (pKette->GetSize() == 0)
            ketten.RemoveAt(ketten.GetSize());
    }
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
        kandidaten.GetAt(i)->m_bBenutzt = 0;
    return 1;
}

// ---- Result ----

void CFlaecheSchnittUtility::OrdneKurveEin(CKurve* pKurve, CRefObjectArray<CKurve>& aussen,
                                           CRefObjectArray<CKurve>& loecher)
{
    CPunkt n;
    double dInhalt = 0.0;
    pKurve->GetNormale(n, dInhalt);
    if (n.Skalarprodukt(*m_pFlaeche1->GetNormale()) < 0.0)
        loecher.Add(pKurve);
    else
        aussen.Add(pKurve);
}

void CFlaecheSchnittUtility::BildeKurven(CKetten& ketten, CRefObjectArray<CKurve>& loecher,
                                         CRefObjectArray<CKurve>& aussen, CRefObjectArray<CKurve>& unbegrenzt)
{
    for (int i = 1; i <= ketten.GetSize(); ++i)
    {
        CNewObjectArray<CObjKanteExt>* pKette = ketten.GetAt(i);
        if (pKette == nullptr || pKette->GetSize() == 0)
            continue;
        CObjKanteArray kanten;
        for (int k = 1; k <= pKette->GetSize(); ++k)
        {
            CObjKanteExt* p = pKette->GetAt(k);
            // A ray or line has one point to compare; its direction tells how it lies.
            const bool bGegen =
                p->m_pKante->IsStrecke()
                    ? (*p->m_pKante->GetAnfangsPunkt() == p->m_anfang) == (p->m_bUmgedreht != 0)
                    : p->m_pKante->GetRichtung().Skalarprodukt(p->m_richtung) < 0.0;
            if (bGegen)
                p->m_pKante->Umdrehen();
            kanten.Add(p->m_pKante);
        }
        const CRefPointer<CKurve> kurve(m_pFlaeche1->CreateKurve());
        if (kurve == nullptr)
            ThrowNullPointer();
        kurve->UebernehmeKanten(kanten, nullptr, nullptr);
        // A loop that touches itself is filed as it is: the curves evaluate every loop they take.
        if (kurve->IsEmpty() || kurve->IsOffen() || !kurve->IsEben())
            continue;
        if (kurve->IsBegrenzt())
            OrdneKurveEin(kurve, aussen, loecher);
        else
            unbegrenzt.Add(kurve);
    }
}

void CFlaecheSchnittUtility::BildeErgebnis(CRefObjectArray<CFlaeche>& ergebnis, CKetten& ketten,
                                           CKandidaten& kandidaten)
{
    struct Verknuepfung
    {
        CRefObject* pVorwaerts;
        CRefObject* pRueckwaerts;
        CPunkt anfang;
    };
    std::vector<Verknuepfung> gesichert;
    for (int i = 1; i <= kandidaten.GetSize(); ++i)
    {
        CObjKanteExt* p = kandidaten.GetAt(i);
        CObjKante* e = p->m_pKante;
        gesichert.push_back({e->GetKurveVorwaerts(), e->GetKurveRueckwaerts(), *p->GetAnfangsPunkt()});
        p->m_anfang = *e->GetAnfangsPunkt(p->m_pKurve);
        p->m_richtung = p->GetRichtung();
        const CRefObject* pKurve = p->m_pKurve;
        if (e->GetKurveVorwaerts() == pKurve)
            e->SetKurveVorwaerts(static_cast<CRefObject*>(nullptr));
        else if (e->GetKurveRueckwaerts() == pKurve)
            e->SetKurveRueckwaerts(static_cast<CRefObject*>(nullptr));
    }
    try
    {
        CRefObjectArray<CKurve> loecher, aussen, unbegrenzt;
        BildeKurven(ketten, loecher, aussen, unbegrenzt);
        BildeFlaechen(loecher, aussen, unbegrenzt, ergebnis);
    }
    catch (...)
    {
        for (int i = 1; i <= kandidaten.GetSize(); ++i)
        {
            CObjKanteExt* p = kandidaten.GetAt(i);
            const Verknuepfung& v = gesichert[static_cast<size_t>(i - 1)];
            if (!(*p->GetAnfangsPunkt() == v.anfang))
                p->m_pKante->Umdrehen();
            p->m_pKante->SetKurveVorwaerts(v.pVorwaerts);
            p->m_pKante->SetKurveRueckwaerts(v.pRueckwaerts);
        }
        throw;
    }
}

namespace
{
// Whether loop b lies left of loop a, judged at the first point of b off a.
bool SchleifeLinksVon(const CKurve& a, const CKurve& b, const CPunkt& N)
{
    for (int i = 1; i <= b.GetAnzahlKanten(); ++i)
    {
        const GerichteteKante e = GerichteteKante::Von(b, i);
        CSeiteAmRand seite(e.InnererPunkt(), N);
        seite.Kurve(a);
        const int nSeite = seite.Seite();
        if (nSeite >= 0)
            return nSeite == 1;
    }
    return true;
}

// Sorts the unbounded loops into geordnet piece by piece, the loops that bound one piece of the
// result together; one range of positions in geordnet for each piece.
std::vector<std::pair<int, int>> OrdneNachStuecken(CRefObjectArray<CKurve>& unbegrenzt, const CPunkt& N,
                                                   CRefObjectArray<CKurve>& geordnet)
{
    // Two loops bound one piece when each lies left of the other and every other loop has both on
    // the same side: their rows of the table of sides agree.
    const size_t n = static_cast<size_t>(unbegrenzt.GetSize());
    const auto schleife = [&](size_t i)
    { return unbegrenzt.GetAt(unbegrenzt.m_nBase + static_cast<int>(i)); };
    std::vector<std::vector<bool>> links(n, std::vector<bool>(n, true));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k)
            if (i != k)
                links[i][k] = SchleifeLinksVon(*schleife(k), *schleife(i), N);
    std::vector<std::pair<int, int>> stuecke;
    std::vector<bool> vergeben(n, false);
    for (size_t i = 0; i < n; ++i)
    {
        if (vergeben[i])
            continue;
        const int nVon = geordnet.GetSize() + 1;
        for (size_t j = i; j < n; ++j)
            if (!vergeben[j] && links[j] == links[i])
            {
                vergeben[j] = true;
                geordnet.Add(schleife(j));
            }
        stuecke.emplace_back(nVon, geordnet.GetSize());
    }
    return stuecke;
}
} // namespace

void CFlaecheSchnittUtility::BildeFlaechen(CRefObjectArray<CKurve>& loecher, CRefObjectArray<CKurve>& aussen,
                                           CRefObjectArray<CKurve>& unbegrenzt,
                                           CRefObjectArray<CFlaeche>& ergebnis)
{
    CFlaeche& f1 = *m_pFlaeche1;
    CFlaeche& f2 = *m_pFlaeche2;
    const int nVorher = ergebnis.GetSize();
    bool bGanzeEbene = false;
    switch (m_nModus)
    {
    case Schnitt:
        bGanzeEbene = f1.IsOffen() && f2.IsOffen();
        break;
    case Vereinigung:
        bGanzeEbene = f1.IsOffen() || f2.IsOffen() ||
                      (f1.IsUnbegrenzt() && f2.IsUnbegrenzt() && unbegrenzt.GetSize() == 0);
        break;
    case Differenz:
        // The plane less an area that reaches to infinity is bounded by that area's loops.
        bGanzeEbene = f1.IsOffen() && !f2.IsOffen() && unbegrenzt.GetSize() == 0;
        break;
    default:
        break;
    }
    // A new area of the first area's kind from the loops nVon .. nBis, or the whole plane for none.
    const auto neueFlaeche = [&](CRefObjectArray<CKurve>* pKurven, int nVon, int nBis)
    {
        const CRefPointer<CFlaeche> f(f1.CreateFlaeche(f1.GetGeoSet()));
        if (f == nullptr)
            ThrowNullPointer();
        if (pKurven == nullptr)
            f->SetEbene(*f1.GetEbene(), 0);
        else
            f->SetKurven(*pKurven, f1.GetObjEbene(), nVon, nBis, 0);
        if (!f->IsLeer())
            ergebnis.Add(f);
    };
    if (bGanzeEbene)
        neueFlaeche(nullptr, 0, 0);
    else if (m_nModus == Vereinigung)
        for (int i = unbegrenzt.m_nBase; i <= unbegrenzt.GetUpperBound(); ++i)
            aussen.Add(unbegrenzt.GetAt(i));
    else
    {
        // Every piece of the result that reaches to infinity becomes an area of its own, bounded by
        // all of its unbounded loops.
        CRefObjectArray<CKurve> geordnet;
        for (const auto& [nVon, nBis] : OrdneNachStuecken(unbegrenzt, *f1.GetNormale(), geordnet))
            neueFlaeche(&geordnet, nVon, nBis);
    }
    unbegrenzt.RemoveAll();

    for (int j = 1; j <= aussen.GetSize(); ++j)
        neueFlaeche(&aussen, j, j);
    for (int i = nVorher + 1; i <= ergebnis.GetSize(); ++i)
        ergebnis.GetAt(i)->UebernimmLoecher(loecher, 1);

    f1.ZuruecksetzenGeometrie();
    f2.ZuruecksetzenGeometrie();

    const double dEps2 = GeoEps2();
    const auto treffen = [dEps2](const CObjPunkt* a, const CObjPunkt* b)
    { return a == b || (a != nullptr && b != nullptr && a->AbstandQuadrat(*b) < dEps2); };
    for (int i = nVorher + 1; i <= ergebnis.GetSize(); ++i)
    {
        CFlaeche* f = ergebnis.GetAt(i);
        for (int nKurve = 1; nKurve <= f->GetAnzahlKurven(); ++nKurve)
        {
            CKurve* K = f->GetKurve(nKurve);
            const int n = K->GetAnzahlKanten();
            for (int k = 1; k <= n; ++k)
            {
                CObjKante* e = K->GetKante(k, TRUE);
                if (k == 2)
                {
                    CObjKante* e1 = K->GetKante(1, TRUE);
                    if (!treffen(e1->GetEndPunkt(), e->GetAnfangsPunkt()))
                    {
                        if (treffen(e1->GetEndPunkt(), e->GetEndPunkt()))
                            e->Umdrehen();
                        else if (treffen(e1->GetAnfangsPunkt(), e->GetAnfangsPunkt()))
                            e1->Umdrehen();
                        else
                        {
                            e1->Umdrehen();
                            e->Umdrehen();
                        }
                    }
                }
                else if (k > 2 && !treffen(K->GetKante(k - 1, TRUE)->GetEndPunkt(), e->GetAnfangsPunkt()))
                    e->Umdrehen();
            }
            for (int k = 1; k <= n; ++k)
            {
                CObjKante* e = K->GetKante(k, TRUE);
                // The marks were the cutting's own; the kind word is stored with the edge.
                e->SetArtWort(e->GetArtWort() & ~Alle);
                if (e->GetKurveVorwaerts() != static_cast<CRefObject*>(K))
                    e->SetKurveVorwaerts(K, FALSE);
            }
            K->SetFlaeche(f);
            K->VereinigeKanten();
        }
    }
}

// ---- Entry points ----

namespace
{
// With bMitQuellen an intersection of two polygons hands the edges' attributes on to the result.
int Verknuepfe(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis, int nModus,
               bool bMitQuellen = false)
{
    if (a.IsLeer() || b.IsLeer())
        return 0;
    // The other area is read turned to this area's side, and handed back as it was.
    const bool bGedreht = a.GetNormale()->Skalarprodukt(*b.GetNormale()) < 0.0 && b.Umdrehen();
    struct Zurueck
    {
        CFlaeche& f;
        bool bGedreht;
        ~Zurueck()
        {
            if (bGedreht)
                f.Umdrehen();
        }
    } zurueck{b, bGedreht};

    if (a.IsBegrenzt() && b.IsBegrenzt())
    {
        if (nModus == CFlaecheSchnittUtility::Differenz)
            return FlaecheDifferenz(a, b, ergebnis);
        return bMitQuellen ? FlaecheSchnittmengeMitQuellen(a, b, ergebnis)
                           : FlaecheSchnittmenge(a, b, ergebnis);
    }
    // Working copies on one fresh set, so that points and edge ends common to both are one object.
    const CRefPointer<CGeoSet> set(a.CreateGeoSet());
    const CRefPointer<CFlaeche> erste(a.CreateFlaeche(set)), zweite(a.CreateFlaeche(set));
    if (erste == nullptr || zweite == nullptr)
        ThrowNullPointer();
    if (!erste->Kopiere(a) || !zweite->Kopiere(b))
        return 0;
    CFlaecheSchnittUtility utility(erste, zweite, nModus);
    CKandidaten kandidaten(true);
    CKetten ketten(true);
    const int nErgebnis = utility.BildeKetten(ketten, kandidaten);
    if (nErgebnis != 0)
        utility.BildeErgebnis(ergebnis, ketten, kandidaten);
    return nErgebnis;
}
} // namespace

int CFlaeche::Schnittmenge(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return ::Verknuepfe(*this, andere, ergebnis, CFlaecheSchnittUtility::Schnitt);
}

int CFlaeche::Differenz(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return ::Verknuepfe(*this, andere, ergebnis, CFlaecheSchnittUtility::Differenz);
}

int CFlaeche::SchneideMitFlaeche(CFlaeche* pAndere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return pAndere ? ::Verknuepfe(*this, *pAndere, ergebnis, CFlaecheSchnittUtility::Schnitt, true) : 0;
}

int CFlaeche::Verschneide(CFlaeche& andere, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Schnittmenge(andere, ergebnis);
}
