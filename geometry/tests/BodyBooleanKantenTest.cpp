/*
 * Checks that edges which remember the faces they lie in keep that knowledge when they are copied,
 * turned, merged or split. The edge tests start from one short segment and pass its faces on to
 * other edges, including plain ones that cannot hold any. The splitting test cuts a whole square
 * of such edges with a wall and looks at each resulting piece. The last test covers the dictionary
 * that leads from a result face to its input faces and back.
 */
#include "geometry/areas/TFlaeche.h"
#include "geometry/bodybooleans/FlaechenZuordnung.h"
#include "geometry/bodybooleans/InfoKante.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <gtest/gtest.h>

namespace
{
// Runs from x = 0 to x = 1, so its direction can be read from the x of its start point. A null
// face gives an edge that lies in no face yet.
CRefPointer<CInfoKante> Segment(CFlaeche* pFlaeche)
{
    const CPunktRef a(new CObjPunkt(CPunkt(0, 0, 0))), b(new CObjPunkt(CPunkt(1, 0, 0)));
    return CRefPointer<CInfoKante>(new CInfoKante(a, b, pFlaeche));
}

TEST(CInfoKante, DieFlaechenlisteWiederholtKeineFlaeche)
{
    const CRefPointer<CFlaeche> f = Rechteck(0, 0, 1, 1), g = Rechteck(0, 0, 2, 2);
    const CRefPointer<CInfoKante> k = Segment(f);
    k->AddFlaeche(g);
    // Neither the repeated f nor the null is entered, so two faces remain. The origin is still f,
    // the face given at construction.
    k->AddFlaeche(f);
    k->AddFlaeche(nullptr);
    ASSERT_EQ(k->GetFlaechen().GetSize(), 2);
    EXPECT_EQ(k->GetUrsprung(), f);
}

TEST(CInfoKante, DieKopieEinerGedrehtenKanteBeginntAmLaufendenAnfang)
{
    const CRefPointer<CFlaeche> f = Rechteck(0, 0, 1, 1);
    const CRefPointer<CInfoKante> k = Segment(f);
    k->SetKoerperIndex(3);
    // Turned before copying, so the running start is now x = 1. A copy that began at the stored
    // start would show 0.
    k->Umdrehen();
    const CRefPointer<CObjKante> kopie(k->CreateKopie());
    const auto* pInfo = dynamic_cast<const CInfoKante*>(kopie.operator->());
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->GetAnfangsPunkt(), k->GetAnfangsPunkt());
    EXPECT_EQ(pInfo->GetAnfangsPunkt()->x, 1.0);
    EXPECT_EQ(pInfo->GetUrsprung(), f);
    EXPECT_EQ(pInfo->GetKoerperIndex(), 3);
}

TEST(CInfoKante, AttributeGehenNurAnInfoKantenWeiter)
{
    const CRefPointer<CFlaeche> f = Rechteck(0, 0, 1, 1), g = Rechteck(0, 0, 2, 2);
    const CRefPointer<CInfoKante> quelle = Segment(f), ziel = Segment(g);
    quelle->GibAttributeWeiter(ziel);
    // The target began with g and ends with f alone: passing on replaces the list instead of
    // adding to it.
    ASSERT_EQ(ziel->GetFlaechen().GetSize(), 1);
    EXPECT_EQ(ziel->GetUrsprung(), f);
    // A plain model edge takes nothing and nothing breaks.
    const CRefPointer<CObjKante> schlicht(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    quelle->GibAttributeWeiter(schlicht);

    CRefObjectArray<CObjKante> vereinigt(1);
    vereinigt.Add(schlicht);
    // The list holds only a plain edge, which has no faces to give, so the target keeps the one it
    // has.
    ziel->UebernimmAttribute(vereinigt);
    EXPECT_EQ(ziel->GetFlaechen().GetSize(), 1);
    // Positions count from 1, so the info edge now stands before the plain one, and the empty edge
    // takes its face f.
    vereinigt.InsertAt(1, quelle.operator->());
    const CRefPointer<CInfoKante> leer = Segment(nullptr);
    leer->UebernimmAttribute(vereinigt);
    EXPECT_EQ(leer->GetUrsprung(), f);
}

// A square of face-info edges that all lie in the input face.
CRefPointer<CFlaeche> InfoQuadrat(CFlaeche* pEingabe)
{
    CRefPointer<CFlaeche> f(new CTFlaeche<CInfoKante>);
    auto punkte = PunkteAus({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    f->SetPunkteBereinigt(punkte, TRUE);
    // The edges exist only once the points are set, so the face is added afterwards. The cast to a
    // reference throws if an edge is of another class.
    for (int i = 1; i <= f->GetAnzahlKanten(); ++i)
        dynamic_cast<CInfoKante&>(*f->GetKante(i, TRUE)).AddFlaeche(pEingabe);
    return f;
}

TEST(CInfoKante, EveryPieceOfASplitEdgeLiesInTheFacesOfTheEdge)
{
    struct Fall
    {
        const char* name;
        CRefPointer<CFlaeche> schneidend;
        // Edges of the square after the cut: each of its 4 edges that the wall crosses becomes
        // two, so 4 + 2 = 6 or 4 + 1 = 5.
        int nKanten;
    };
    const Fall faelle[] = {
        // The wall x = 1 splits the bottom and the top edge.
        {"across", FlaecheAus({{1, -1, -1}, {1, 3, -1}, {1, 3, 1}, {1, -1, 1}}), 6},
        // The wall x = 1 up to y = 1 splits only the bottom edge.
        {"into the middle", FlaecheAus({{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}), 5},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CRefPointer<CFlaeche> eingabe = Rechteck(0, 0, 2, 2);
        const CRefPointer<CFlaeche> f = InfoQuadrat(eingabe);
        CRefObjectArray<CObjKante> teile(1);
        // Splits the edges of f itself, which is why f is examined below and teile is not.
        f->SchneideFlaeche(*fall.schneidend, teile, 1);
        ASSERT_EQ(f->GetAnzahlKanten(), fall.nKanten);
        for (int i = 1; i <= f->GetAnzahlKanten(); ++i)
        {
            const auto* pKante = dynamic_cast<const CInfoKante*>(f->GetKante(i, TRUE));
            ASSERT_NE(pKante, nullptr);
            EXPECT_EQ(pKante->GetUrsprung(), eingabe) << "edge " << i;
        }
    }
}

TEST(dictFlaechenZuordnung, EintraegeBleibenUndNachschlagenFindetDieErgebnisflaeche)
{
    const CRefPointer<CFlaeche> ergebnis = Rechteck(0, 0, 1, 1), eingabe = Rechteck(0, 0, 2, 2),
                                fremd = Rechteck(5, 5, 6, 6);
    dictFlaechenZuordnung dict;
    EXPECT_TRUE(dict.Eintragen(ergebnis, {eingabe}));
    // A face that has an entry keeps it.
    EXPECT_FALSE(dict.Eintragen(ergebnis, {fremd}));
    ASSERT_NE(dict.GetListe(ergebnis), nullptr);
    // The refused second entry has not changed the list.
    EXPECT_EQ(*dict.GetListe(ergebnis), FlaechenListe{eingabe});
    // Looks up the other way, from an input face to its result face. The refused face leads
    // nowhere.
    EXPECT_EQ(dict.FindeSchluessel(eingabe), ergebnis);
    EXPECT_EQ(dict.FindeSchluessel(fremd), nullptr);
    // Removing the entry ends the lookup in both directions.
    dict.Entfernen(ergebnis);
    EXPECT_EQ(dict.GetListe(ergebnis), nullptr);
    EXPECT_EQ(dict.FindeSchluessel(eingabe), nullptr);
}
} // namespace
