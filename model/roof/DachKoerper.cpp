#include "model/roof/DachKoerper.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/roof/Bereinigung.h"
#include "model/roof/Dach.h"

#include <algorithm>
#include <optional>
#include <vector>

TAM_IMPLEMENT_KOERPER(CDachKoerper, CTMultiPlane<CDachFlaeche>, 1)

void CDachKoerper::Serialize(CArchive& ar)
{
    CMultiPlane::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CDachKoerper::AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                                        CFlaeche** ppFlaeche)
{
    CFlaeche* pFlaeche = nullptr;
    // A face the kernel cannot make answers "not possible"; the caller builds the roof without it.
    const bool bFertig = SwallowExceptions(
        [&]
        {
            pFlaeche = AddFlaecheAusPunkten(punkte, TRUE);
            if (auto* pDachFlaeche = dynamic_cast<CDachFlaeche*>(pFlaeche))
                pDachFlaeche->GetKennung() = CDachKennung(kennung);
        },
        "CDachKoerper::AddFlaecheMitKennung");
    // A face without its identity is no roof face.
    if (!bFertig && pFlaeche)
    {
        RemoveFlaeche(pFlaeche);
        pFlaeche = nullptr;
    }
    if (ppFlaeche)
        *ppFlaeche = pFlaeche;
    return pFlaeche != nullptr;
}

int CDachKoerper::FlaechenUebernehmen(const CMultiPlane& quelle)
{
    int bAlle = 1;
    // The copies ask the body's set for every corner and side of the source.
    std::optional<CGeoSetIndex> index;
    if (CGeoSet* pSet = GetGeoSet(); pSet && quelle.GetGeoSet())
        index.emplace(*pSet, static_cast<int>(quelle.GetKantenSet().GetAnzahl()));
    // A face the kernel cannot copy answers "not possible"; the caller keeps its own body.
    const bool bFertig = SwallowExceptions(
        [&]
        {
            for (int i = 1; bAlle && i <= quelle.GetAnzahlFlaechen(); ++i)
            {
                const CFlaeche& flaeche = *quelle.GetFlaeche(i);
                CDachFlaeche* pKopie = AddFlaecheKopie(flaeche);
                bAlle = pKopie != nullptr;
                if (pKopie)
                    if (const auto* pDach = dynamic_cast<const CDachFlaeche*>(&flaeche))
                        pKopie->GetKennung() = pDach->GetKennung();
            }
        },
        "CDachKoerper::FlaechenUebernehmen");
    return bFertig && bAlle;
}

void CDachKoerper::KennungenUebertragen(const CKoerperOperation& operation)
{
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
    {
        CDachFlaeche* pFlaeche = dynamic_cast<CDachFlaeche*>(GetFlaeche(i));
        const FlaechenListe* pQuellen =
            pFlaeche ? operation.m_dictFlaechenZuordnung.GetListe(pFlaeche) : nullptr;
        if (!pQuellen)
            continue;
        for (std::size_t n = 0; n < pQuellen->size(); ++n)
        {
            const CFlaeche* pQuelle = (*pQuellen)[n];
            if (pQuelle == pFlaeche)
                continue;
            if (n == 0)
                pFlaeche->GetKennung().RemoveAll(TRUE);
            if (const auto* pDach = dynamic_cast<const CDachFlaeche*>(pQuelle))
                pFlaeche->GetKennung().UnionWith(pDach->GetKennung());
        }
    }
}

int CDachKoerper::Bereinigen(int nOptionen)
{
    int bVerschoben = 0;
    SBereinigung bereinigung{CWaagrechteKanten(), CEbenenVerzeichnis(GetDachObjekt())};
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
        if (auto* pFlaeche = dynamic_cast<CDachFlaeche*>(GetFlaeche(i)))
            bVerschoben |= pFlaeche->Bereinigen(nOptionen, bereinigung);
    return bVerschoben;
}

namespace
{
// Unites the faces of one plane into the body; FALSE when the union failed.
int Vereinige(CDachKoerper& koerper, const std::vector<CDachFlaeche*>& gruppe)
{
    CFlaechenListe liste;
    for (CDachFlaeche* pFlaeche : gruppe)
        liste.Add(pFlaeche);
    KantenFlaechenArray ergebnis;
    if (!FlaechenVereinigung(ergebnis, &liste, nullptr, nullptr, nullptr, gruppe.back()->GetEbene(), nullptr))
        return 0;
    // The new faces take their edges and identities while the faces they come from are there.
    std::vector<CRefPointer<CFlaeche>> neu;
    for (int i = ergebnis.GetSize() - 1; i >= 0; --i)
    {
        neu.emplace_back(koerper.CreateFlaeche());
        neu.back()->SetAusFlaeche(*ergebnis.GetAt(i), 0);
    }
    for (CDachFlaeche* pFlaeche : gruppe)
        koerper.RemoveFlaeche(pFlaeche);
    for (const CRefPointer<CFlaeche>& pFlaeche : neu)
        if (pFlaeche->IsGueltig())
            koerper.AddObjFlaeche(*pFlaeche);
    return 1;
}
} // namespace

int CDachKoerper::FlaechenVerschmelzen()
{
    // The roof faces, last face first; a dormer's back lies in the main roof's plane but is no part
    // of it.
    std::vector<CDachFlaeche*> gesammelt;
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
        if (auto* pFlaeche = dynamic_cast<CDachFlaeche*>(GetFlaeche(i));
            pFlaeche && pFlaeche->IstDachFlaeche() && GetFlaechenRolle(*pFlaeche) != 3)
            gesammelt.push_back(pFlaeche);
    int bVerschmolzen = 0;
    while (gesammelt.size() > 1)
    {
        const CDachFlaeche* pBezug = gesammelt.back();
        const CEbene* pEbene = pBezug->GetEbene();
        std::vector<CDachFlaeche*> gruppe;
        for (auto it = gesammelt.rbegin(); it != gesammelt.rend(); ++it)
        {
            const CEbene* pAndere = (*it)->GetEbene();
            if (*it == pBezug || (pEbene && pAndere && pEbene->IsIdentisch(*pAndere) &&
                                  pEbene->GetNormale().Skalarprodukt(pAndere->GetNormale()) > 0.0))
                gruppe.push_back(*it);
        }
        std::erase_if(gesammelt,
                      [&](CDachFlaeche* p) { return std::ranges::find(gruppe, p) != gruppe.end(); });
        if (gruppe.size() > 1)
            bVerschmolzen |= Vereinige(*this, gruppe);
    }
    return bVerschmolzen;
}

int CDachKoerper::AnTraegerUebergeben(CMultiPlane& traeger, int bAlle) const
{
    int bUebergeben = 0;
    // Each face asks the carrier's set for its corners and sides: over the faces of a round
    // building a walk of the set per question would be quadratic.
    std::optional<CGeoSetIndex> index;
    if (CGeoSet* pSet = traeger.GetGeoSet(); pSet && GetGeoSet())
        index.emplace(*pSet, static_cast<int>(GetKantenSet().GetAnzahl()));
    for (int i = 1; i <= GetAnzahlFlaechen(); ++i)
        if (const auto* pFlaeche = dynamic_cast<const CDachFlaeche*>(GetFlaeche(i));
            pFlaeche && (bAlle || pFlaeche->IstTraegerFlaeche()))
            bUebergeben |= pFlaeche->AnTraegerUebergeben(traeger);
    return bUebergeben;
}
