// Archive forms of the kernel, byte for byte. The expected bytes are written out by hand from the
// stored layout: little-endian words, IEEE doubles, and the persistent object format's class tags
// (0xFFFF, schema, name length, name for a new class; 0x8000 | index for a known one).
#include "core/tests/LiveObjects.h"
#include "core/tests/Raises.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/IntervallKante.h"
#include "geometry/ObjEbene.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt2D.h"
#include "geometry/Projektion.h"
#include "geometry/Rect2D.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/circles/Kreis.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/TestData.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

DECLARE_RUNTIME_CLASS_OF(CParameter)

namespace
{
const std::string dEins = "000000000000f03f", dZwei = "0000000000000040", dDrei = "0000000000000840",
                  dNull = "0000000000000000", dVier = "0000000000001040", dHalb = "000000000000e03f",
                  dMinusEins = "000000000000f0bf";

template <class T> T* LadeObjekt(const std::string& bytes)
{
    CObject* pObjekt = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { pObjekt = ar.ReadObject(CRuntimeClassOf<T>::Get()); });
    return static_cast<T*>(pObjekt);
}
} // namespace

TEST(ArchivTest, ValueTypesWithoutVersionWords)
{
    CPunkt p(1, 2, 3, FALSE, TRUE, TRUE);
    p.SetGitterWort(5);
    CPunkt2D q(0.5, -1);
    CRect2D r(CPunkt2D(1, 2), CPunkt2D(0.5, 3));
    CMatrix m;
    struct Fall
    {
        const char* name;
        std::function<void(CArchive&)> serialisiere;
        std::string bytes;
    } faelle[] = {
        {"point", [&](CArchive& ar) { p.Serialize(ar); }, "0300" + dEins + dZwei + dDrei},
        {"2D point", [&](CArchive& ar) { q.Serialize(ar); }, dHalb + dMinusEins},
        {"rectangle", [&](CArchive& ar) { r.Serialize(ar); }, dHalb + dZwei + dEins + dDrei},
        {"matrix", [&](CArchive& ar) { m.Serialize(ar); },
         dEins + dNull + dNull + dNull + dEins + dNull + dNull + dNull + dEins + "0300 0300"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StoredBytes(f.serialisiere), Bytes(f.bytes)) << f.name;

    CPunkt geladen(9, 9, 9);
    geladen.SetGitterWort(7);
    geladen.SetFlags(0x40);
    LoadBytes(Bytes("0200" + dEins + dZwei + dDrei), [&](CArchive& ar) { geladen.Serialize(ar); });
    EXPECT_EQ(geladen.GetFlags(), 0x0002);
    EXPECT_EQ(geladen.GetGitterWort(), 7);
    EXPECT_TRUE(PunktNahe(geladen, CPunkt(1, 2, 3)));
}

TEST(ArchivTest, MatrixStateIsDeterminedOnLoading)
{
    CMatrix m;
    const std::string allgemein =
        dZwei + dNull + dNull + dNull + dEins + dNull + dNull + dNull + dEins + "0300 0300";
    LoadBytes(Bytes(allgemein), [&](CArchive& ar) { m.Serialize(ar); });
    EXPECT_EQ(m.GetZustand(), CMatrix::Regulaer);
    const std::string singulaer =
        dZwei + dNull + dNull + dNull + dNull + dNull + dNull + dNull + dNull + "0300 0300";
    LoadBytes(Bytes(singulaer), [&](CArchive& ar) { m.Serialize(ar); });
    EXPECT_EQ(m.GetZustand(), CMatrix::Singulaer);
    EXPECT_EQ(m.GetRang(), 1);
}

TEST(ArchivTest, ToleranceRecord)
{
    CParameter record(1e-3);
    const std::string gespeichert = StoredBytes([&](CArchive& ar) { ar << &record; });
    EXPECT_EQ(gespeichert, Bytes(NewClassHex("CParameter") + "0100 fca9f1d24d62503f"));
    std::unique_ptr<CParameter> geladen(LadeObjekt<CParameter>(gespeichert));
    EXPECT_DOUBLE_EQ(geladen->GetEps(), 0.001);
    EXPECT_DOUBLE_EQ(geladen->GetEps2(), 1e-6);
    EXPECT_EQ(LoadCause(Bytes(NewClassHex("CParameter") + "0200 fca9f1d24d62503f"),
                        [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CParameter)); }),
              CArchiveException::badSchema);
}

TEST(ArchivTest, AffineMapsAndProjections)
{
    CAffineAbbildung verschiebung;
    verschiebung.SetVerschiebung(CPunkt(1, 0, 0));
    const std::string gespeichert = StoredBytes([&](CArchive& ar) { ar << &verschiebung; });
    EXPECT_EQ(gespeichert,
              Bytes(NewClassHex("CAffineAbbildung") + "0100 00000000 01000000 0100" + dEins + dNull + dNull));

    const std::string ohneAlles = NewClassHex("CAffineAbbildung") + "0700 00000000 00000000";
    const CRefPointer<CAffineAbbildung> leer(LadeObjekt<CAffineAbbildung>(Bytes(ohneAlles)));
    EXPECT_FALSE(leer->HatMatrix());
    EXPECT_FALSE(leer->HatVerschiebung());

    const CRefPointer<COrthProjektion> projektion(new COrthProjektion(2));
    const std::string orth = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(projektion); });
    EXPECT_EQ(orth, Bytes(NewClassHex("COrthProjektion") + "0100 00000000 00000000 0100 02000000"));
    const CRefPointer<CAffineAbbildung> orthGeladen(LadeObjekt<CAffineAbbildung>(orth));
    EXPECT_TRUE(PunktNahe(orthGeladen->GetBild(CPunkt(1, 2, 3)), CPunkt(3, 1, 0)));

    const CRefPointer<CParaProjektion> para(
        new CParaProjektion(CEbene(CPunkt(0, 0, 1), 1.0), CPunkt(0, 0, 1)));
    const std::string paraBytes = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(para); });
    const CRefPointer<CAffineAbbildung> paraGeladen(LadeObjekt<CAffineAbbildung>(paraBytes));
    EXPECT_TRUE(PunktNahe(paraGeladen->GetBild(CPunkt(5, 6, 7)), CPunkt(5, 6, 1)));
    std::string falscheVersion = paraBytes;
    falscheVersion[falscheVersion.size() - 28] = 2; // the projection's own version word
    EXPECT_EQ(LoadCause(falscheVersion, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CAffineAbbildung)); }),
              CArchiveException::badSchema);
}

TEST(ArchivTest, EdgesWriteTheirPointsOnce)
{
    const CPunktRef ecke(new CObjPunkt(CPunkt(1, 0, 0)));
    const CPunktRef ende(new CObjPunkt(CPunkt(0, 0, 0)));
    CKante a, b;
    a.Setze(CKante::Strecke, ecke, ende);
    b.Setze(CKante::Strecke, ecke, ecke);
    b.Umdrehen();
    const std::string gespeichert = StoredBytes(
        [&](CArchive& ar)
        {
            a.Serialize(ar);
            b.Serialize(ar);
        });
    // Objects and classes are numbered together: class CObjPunkt 1, the corner 2, the end 3.
    const std::string punkt1 = "0100 0300" + dEins + dNull + dNull;
    const std::string punkt0 = "0100 0300" + dNull + dNull + dNull;
    EXPECT_EQ(gespeichert,
              Bytes("0300 " + NewClassHex("CObjPunkt") + punkt1 + "0180" + punkt0 + "0300 0200 0200"));

    CKante geladenA, geladenB;
    LoadBytes(gespeichert,
              [&](CArchive& ar)
              {
                  geladenA.Serialize(ar);
                  geladenB.Serialize(ar);
              });
    EXPECT_EQ(geladenA.GetAnfangsPunkt(), geladenB.GetAnfangsPunkt());
    EXPECT_EQ(geladenB.GetAnfangsPunkt(), geladenB.GetEndPunkt());
    EXPECT_FALSE(geladenB.IsUmgedreht());
    EXPECT_TRUE(PunktNahe(*geladenA.GetEndPunkt(), CPunkt(0, 0, 0)));
    const CPunktRef halter(geladenA.GetAnfangsPunkt());

    // Read in place of a reversed edge, the stored edge runs its stored way, unreversed.
    CKante vorher(CPunkt(5, 5, 5), CPunkt(6, 6, 6));
    vorher.Umdrehen();
    LoadBytes(gespeichert, [&](CArchive& ar) { vorher.Serialize(ar); });
    EXPECT_FALSE(vorher.IsUmgedreht());
    EXPECT_TRUE(PunktNahe(*vorher.GetAnfangsPunkt(), CPunkt(1, 0, 0)));
    EXPECT_TRUE(PunktNahe(*vorher.GetEndPunkt(), CPunkt(0, 0, 0)));
    EXPECT_TRUE(vorher.GetAnfangsPunkt()->IsKantenEnde());

    CKante leer;
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { leer.Serialize(ar); }), Bytes("0000"));
    CKante ohnePunkte;
    EXPECT_TRUE(Raises<CNullPointerException>(
        [&] { LoadBytes(Bytes("0300 0000 0000"), [&](CArchive& ar) { ohnePunkte.Serialize(ar); }); }));
}

TEST(ArchivTest, SharedPointsKeepFlagsAndAcceptAnyVersion)
{
    const CPunktRef richtung(new CObjPunkt(CPunkt(0, 0, 1, FALSE, FALSE)));
    const std::string gespeichert = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(richtung); });
    EXPECT_EQ(gespeichert, Bytes(NewClassHex("CObjPunkt") + "0100 0000" + dNull + dNull + dEins));
    const CPunktRef spaeter(
        LadeObjekt<CObjPunkt>(Bytes(NewClassHex("CObjPunkt") + "0900 0000" + dNull + dNull + dEins)));
    EXPECT_FALSE(spaeter->IsPosition());

    const CRefPointer<CObjPunkt2D> p2(new CObjPunkt2D(0.5, -1));
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(p2); }),
              Bytes(NewClassHex("CObjPunkt2D") + "0100" + dHalb + dMinusEins));
}

TEST(ArchivTest, PointsPlanesAndMapsReadWhateverVersionWordTheyHold)
{
    // The record after the version word, and what the loaded object must show of it.
    struct Fall
    {
        const char* name;
        std::string rest;
        std::function<bool(CObject*)> pruefe;
    } faelle[] = {
        {"CObjPunkt", "0300" + dEins + dZwei + dDrei,
         [](CObject* p) { return PunktNahe(*static_cast<CObjPunkt*>(p), CPunkt(1, 2, 3)); }},
        {"CObjPunkt2D", dHalb + dMinusEins,
         [](CObject* p)
         {
             const auto* q = static_cast<CObjPunkt2D*>(p);
             return q->x == 0.5 && q->y == -1;
         }},
        {"CObjEbene", "0200" + dZwei + NewClassHex("CObjPunkt") + "0100 0000" + dNull + dNull + dEins,
         [](CObject* p) { return static_cast<CObjEbene*>(p)->IsIdentisch(CEbene(CPunkt(0, 0, 1), 2.0)); }},
        {"CAffineAbbildung", "00000000 01000000 0100" + dEins + dNull + dNull,
         [](CObject* p)
         { return PunktNahe(static_cast<CAffineAbbildung*>(p)->GetBild(CPunkt(1, 2, 3)), CPunkt(2, 2, 3)); }},
    };
    for (const Fall& f : faelle)
        for (const char* version : {"0000", "0100", "ffff"})
        {
            CObject* pObjekt = nullptr;
            LoadBytes(Bytes(NewClassHex(f.name) + version + f.rest),
                      [&](CArchive& ar) { pObjekt = ar.ReadObject(nullptr); });
            ASSERT_NE(pObjekt, nullptr) << f.name << " " << version;
            const CRefPointer<CRefObject> halter(static_cast<CRefObject*>(pObjekt));
            EXPECT_TRUE(f.pruefe(pObjekt)) << f.name << " " << version;
        }
}

TEST(ArchivTest, Planes)
{
    const CRefPointer<CObjEbene> ebene(new CObjEbene(CEbene(CPunkt(0, 0, 2), 4.0)));
    const std::string gespeichert = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(ebene); });
    EXPECT_EQ(gespeichert, Bytes(NewClassHex("CObjEbene") + "0100 0200" + dZwei + NewClassHex("CObjPunkt") +
                                 "0100 0000" + dNull + dNull + dEins));
    const CRefPointer<CObjEbene> geladen(LadeObjekt<CObjEbene>(gespeichert));
    EXPECT_TRUE(geladen->IsIdentisch(*ebene));

    CEbene leer;
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { leer.Serialize(ar); }), Bytes("0000" + dNull + "0000"));
    // A plane record without its normal reads as the empty set.
    CEbene ohneNormale;
    LoadBytes(Bytes("0200" + dZwei + "0000"), [&](CArchive& ar) { ohneNormale.Serialize(ar); });
    EXPECT_TRUE(ohneNormale.IsEmpty());
    EXPECT_EQ(ohneNormale.Abstand(CPunkt()), DBL_MAX);
    // Read over a plane that has a normal, the stored normal takes the old one's place, which the
    // plane lets go of.
    CEbene ueberschrieben(CPunkt(1, 0, 0), 3.0);
    const CPunktRef alteNormale(
        const_cast<CObjPunkt*>(static_cast<const CObjPunkt*>(&ueberschrieben.GetNormale())));
    LoadBytes(Bytes("0200" + dZwei + NewClassHex("CObjPunkt") + "0100 0000" + dNull + dNull + dEins),
              [&](CArchive& ar) { ueberschrieben.Serialize(ar); });
    EXPECT_TRUE(ueberschrieben.IsIdentisch(CEbene(CPunkt(0, 0, 1), 2.0)));
    EXPECT_EQ(alteNormale->m_nRefCount, 1);
}

TEST(ArchivTest, ModelEdges)
{
    const CRefPointer<CObjKante> kante(new CObjKante(CPunkt(1, 0, 0), CPunkt(0, 0, 0)));
    kante->SetArtWort(kante->GetArtWort() | CObjKante::LoseVorwaerts);
    const CRefPointer<CRefObject> kurve(new CRefObject);
    kante->SetKurveRueckwaerts(kurve);
    const std::string gespeichert = StoredBytes(
        [&](CArchive& ar)
        {
            ar << static_cast<CObject*>(kante);
            ar << static_cast<CObject*>(kurve);
        });
    // A model edge built from two points leaves their edge-end bits clear.
    const std::string punkt1 = "0100 0100" + dEins + dNull + dNull;
    const std::string punkt0 = "0100 0100" + dNull + dNull + dNull;
    // Classes and objects: CObjKante 1, the edge 2, CObjPunkt 3, its points 4 and 5, CRefObject 6, the
    // curve 7.
    const std::string erwartet = NewClassHex("CObjKante") + "0000 0100 0b00 " + NewClassHex("CObjPunkt") +
                                 punkt1 + "0380" + punkt0 + "0000 " + NewClassHex("CRefObject") + "0700";
    EXPECT_EQ(gespeichert, Bytes(erwartet));

    // The keep word, read with the version word, sets the keep bit.
    for (const char nKeep : {0, 1})
    {
        std::string bytes = Bytes(erwartet);
        bytes[Bytes(NewClassHex("CObjKante")).size()] = nKeep;
        CObject* pKante = nullptr;
        CObject* pKurve = nullptr;
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      pKante = ar.ReadObject(RUNTIME_CLASS(CObjKante));
                      pKurve = ar.ReadObject(nullptr);
                  });
        const CRefPointer<CObjKante> geladen(static_cast<CObjKante*>(pKante));
        const CRefPointer<CRefObject> geladeneKurve(static_cast<CRefObject*>(pKurve));
        EXPECT_EQ(geladen->GetArtWort(), CKante::Strecke | CObjKante::LoseVorwaerts);
        EXPECT_EQ(geladen->GetKurveRueckwaerts(), geladeneKurve);
        EXPECT_EQ(geladen->GetKurveVorwaerts(), nullptr);
        EXPECT_EQ(geladen->IsKept(), nKeep != 0);
    }

    // Read in place of an edge that holds points and curves of its own, the edge takes the stored
    // ones and lets the former go.
    {
        const std::string ohneKlasse = StoredBytes([&](CArchive& ar) { kante->Serialize(ar); });
        const CRefPointer<CObjKante> vorher(new CObjKante(CPunkt(5, 5, 5), CPunkt(6, 6, 6)));
        const CPunktRef alterAnfang(vorher->GetAnfangsPunkt());
        const CRefPointer<CRefObject> alteKurve(new CRefObject);
        vorher->SetKurveVorwaerts(alteKurve);
        vorher->SetKurveRueckwaerts(alteKurve);
        LoadBytes(ohneKlasse, [&](CArchive& ar) { vorher->Serialize(ar); });
        const CRefPointer<CRefObject> geladeneKurve(vorher->GetKurveRueckwaerts());
        EXPECT_TRUE(PunktNahe(*vorher->GetAnfangsPunkt(), CPunkt(1, 0, 0)));
        EXPECT_TRUE(PunktNahe(*vorher->GetEndPunkt(), CPunkt(0, 0, 0)));
        EXPECT_TRUE(vorher->GetEndPunkt()->IsKantenEnde());
        EXPECT_EQ(alterAnfang->m_nRefCount, 1) << "only the test holds the former start";
        EXPECT_EQ(vorher->GetKurveVorwaerts(), nullptr);
        ASSERT_NE(geladeneKurve, nullptr);
        EXPECT_NE(geladeneKurve, alteKurve);
        EXPECT_EQ(alteKurve->m_pReferrers->m_pNext, nullptr)
            << "only the test's pointer refers to the former curve";
    }

    std::string version2 = Bytes(erwartet);
    version2[Bytes(NewClassHex("CObjKante")).size() + 2] = 2;
    EXPECT_EQ(LoadCause(version2, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CObjKante)); }),
              CArchiveException::badSchema);

    // A segment whose points are null tags is refused as the plain edge is.
    const std::string ohnePunkte = NewClassHex("CObjKante") + "0000 0100 0300 0000 0000 0000 0000";
    EXPECT_TRUE(Raises<CNullPointerException>(
        [&]
        { LoadBytes(Bytes(ohnePunkte), [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CObjKante)); }); }));
}

TEST(ArchivTest, AnEdgeRefusedBetweenItsEndsLeavesNothingAlive)
{
    // A new start point, then a second end that cannot be read or is missing: what the second read
    // raises is reported before a missing first end, and the start read goes with the refused edge.
    const std::string kante = NewClassHex("CObjKante") + "0000 0100 0300";
    const std::string anfang = NewClassHex("CObjPunkt") + "0100 0300" + dEins + dNull + dNull;
    struct Fall
    {
        const char* name;
        std::string enden;
        int nUrsache;
    } faelle[] = {
        {"second end names nothing", anfang + "0900", CArchiveException::badIndex},
        {"file ends before the second end", anfang, CArchiveException::endOfFile},
        {"first end missing, second names nothing", "0000 0900", CArchiveException::badIndex},
    };
    const auto lies = [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CObjKante)); };
    const int nVorher = CountLiveObjects();
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(LoadCause(Bytes(kante + f.enden), lies), f.nUrsache) << f.name;
        EXPECT_EQ(CountLiveObjects(), nVorher) << f.name;
    }
    EXPECT_TRUE(Raises<CNullPointerException>([&] { LoadBytes(Bytes(kante + anfang + "0000"), lies); }));
    EXPECT_EQ(CountLiveObjects(), nVorher) << "second end missing";
}

TEST(ArchivTest, AreaWithAHole)
{
    // Outer triangle (0,0)-(4,0)-(0,4), area 8; a triangular hole given the same way round, area 0.5,
    // which the area turns to run against the outer curve: (1,2)-(2,1)-(1,1).
    const CRefPointer<CFlaeche> f(new CFlaeche);
    CRefObjectArray<CObjPunkt> aussen, loch;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(0, 4, 0)})
        aussen.Add(new CObjPunkt(p));
    for (const CPunkt& p : {CPunkt(1, 1, 0), CPunkt(2, 1, 0), CPunkt(1, 2, 0)})
        loch.Add(new CObjPunkt(p));
    ASSERT_TRUE(f->SetPunkteBereinigt(aussen, TRUE));
    ASSERT_TRUE(f->AddLochAusPunkten(loch));
    const std::string gespeichert = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(f); });

    // Written out by hand from the layout before the first run, which matched it byte for byte.
    // Classes and objects are numbered together:
    // CFlaeche 1, the area 2, CObjEbene 3, the plane 4, CObjPunkt 5, the normal 6, CGeoSet 7, the
    // set 8, then the set's points 9 to 14, CObjKante 15, and edges and curves as they first occur.
    // The area: 7.5, state 0x18 (bounded, geometry set), the plane z = 0 with its normal.
    // Both hash sets have 17 buckets and list bucket by bucket, the newest entry first.
    // Points by bucket (100·|p|² mod 17; the points enter from the last of each list to the first):
    // 0: (0,0) = 9; 2: (4,0) = 10, (0,4) = 11; 7: (1,2) = 12, (2,1) = 13; 13: (1,1) = 14.
    auto punkt = [](const std::string& x, const std::string& y) { return "0580 0100 0300" + x + y + dNull; };
    const std::string punkte = "06000000 0a00 1100" + punkt(dNull, dNull) + punkt(dVier, dNull) +
                               punkt(dNull, dVier) + punkt(dEins, dZwei) + punkt(dZwei, dEins) +
                               punkt(dEins, dEins);
    // An edge: keep word, version, segment kind word, start, end, forward curve, backward curve.
    auto kante = [](const std::string& start, const std::string& ende, const std::string& vorwaerts)
    { return "0000 0100 0300 " + start + ende + vorwaerts + "0000"; };
    // A curve: keep word, version, edge array (marker, version 1, count, base 1), empty loose-edge
    // array, the set, state 0x3C, the area.
    auto kurve = [](const std::string& kanten) {
        return "0000 0100 ffff 01000000 0300 01000000" + kanten +
               "ffff 01000000 0000 01000000 0800 3c00 0200";
    };
    // Edges by bucket (100·length mod 17): 4: (4,0)-(0,4) = 16, whose forward curve, the outer
    // curve 18, comes in whole with its edges (0,0)-(4,0) = 19 and (0,4)-(0,0) = 20; 5: (1,2)-(2,1)
    // = 21 with the hole 22 and its edges (2,1)-(1,1) = 23 and (1,1)-(1,2) = 24; 9: 20, 19;
    // 15: 24, 23.
    const std::string aussenKurve =
        NewClassHex("CKurve") +
        kurve("0f80" + kante("0900", "0a00", "1200") + "1000" + "0f80" + kante("0b00", "0900", "1200"));
    const std::string lochKurve =
        "1180" + kurve("1500 0f80" + kante("0d00", "0e00", "1600") + "0f80" + kante("0e00", "0c00", "1600"));
    const std::string kanten = "06000000 0a00 1100" + NewClassHex("CObjKante") +
                               kante("0a00", "0b00", aussenKurve) + "0f80" +
                               kante("0c00", "0d00", lochKurve) + "1400 1300 1800 1700";
    const std::string erwartet = NewClassHex("CFlaeche") + "0000 0100" + "0000000000001e40 1800" +
                                 NewClassHex("CObjEbene") + "0100 0200" + dNull + NewClassHex("CObjPunkt") +
                                 "0100 0000" + dNull + dNull + dEins + NewClassHex("CGeoSet") + punkte +
                                 kanten + "ffff 01000000 0200 01000000 1200 1600" + "0000";
    EXPECT_EQ(gespeichert, Bytes(erwartet));

    const CRefPointer<CFlaeche> geladen(LadeObjekt<CFlaeche>(gespeichert));
    EXPECT_EQ(geladen->GetInhalt(), 7.5);
    EXPECT_EQ(geladen->GetStatus(), 0x0018);
    ASSERT_EQ(geladen->GetAnzahlKurven(), 2);
    EXPECT_EQ(geladen->GetLochKurve(1)->GetFlaeche(), geladen);
    EXPECT_EQ(geladen->GetGeoSet()->GetKantenSet().GetAnzahl(), 6u);
    EXPECT_TRUE(PunktNahe(*geladen->GetKante(4, FALSE)->GetAnfangsPunkt(), CPunkt(1, 2, 0)));
    EXPECT_EQ(geladen->GetKante(4, TRUE)->GetKurveVorwaerts(),
              static_cast<CRefObject*>(geladen->GetKurve(2)));
}

TEST(ArchivTest, AnAreaOfAnotherVersionIsRefusedBeforeItsNumbersAreRead)
{
    // The keep word, version 2, then the area and the state word, whole or cut after the version:
    // refused for its version wherever the archive's buffer ends, before a missing number is missed.
    const std::string kopf = NewClassHex("CFlaeche") + "0000 0200";
    for (const std::string& rest : {std::string("0000000000001e40 1800"), std::string()})
        for (int nVorlauf = 0; nVorlauf < nSmallBuffer; ++nVorlauf)
        {
            const std::string bytes =
                std::string(static_cast<std::size_t>(nVorlauf), '\0') + Bytes(kopf + rest);
            const auto lies = [&](CArchive& ar)
            {
                std::string vorlauf(static_cast<std::size_t>(nVorlauf), '\0');
                ar.Read(vorlauf.data(), static_cast<UINT>(nVorlauf));
                ar.ReadObject(RUNTIME_CLASS(CFlaeche));
            };
            EXPECT_EQ(LoadCause(bytes, lies), CArchiveException::badSchema) << nVorlauf << " " << rest;
        }
}

TEST(ArchivTest, TruncatedRecordsFailCleanly)
{
    CParameter record(1e-3);
    const std::string ganz = StoredBytes([&](CArchive& ar) { ar << &record; });
    for (std::size_t n = 0; n < ganz.size(); ++n)
        EXPECT_NE(LoadCause(ganz.substr(0, n),
                            [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CParameter)); }),
                  CArchiveException::none)
            << n;
}

TEST(ArchivTest, IntervalEdgeKeepsItsLineTagAndRanges)
{
    const CRefPointer<CObjKante> quelle(new CObjKante(CPunkt(1, 2, 0), CPunkt(1, 5, 0)));
    CIntervallKante kante(*quelle, 7);
    const std::string dFuenf = "0000000000001440";
    const std::string koerper = "0100" + dEins + dNull + dNull + "0000" + dNull + dEins + dNull + dDrei +
                                "0700 01000000" + dZwei + dFuenf;
    const std::string tag = "ffff 0200 0f00 " + Hex("CIntervallKante");
    const std::string gespeichert = StoredBytes([&](CArchive& ar) { ar << &kante; });
    ASSERT_EQ(gespeichert, Bytes(tag + "0200" + dZwei + koerper));

    const CRefPointer<CIntervallKante> geladen(LadeObjekt<CIntervallKante>(gespeichert));
    EXPECT_DOUBLE_EQ(geladen->GetOffset(), 2.0);
    EXPECT_TRUE(PunktNahe(geladen->GetAnfangspunkt(), CPunkt(1, 0, 0)));
    EXPECT_TRUE(PunktNahe(geladen->GetRichtung(), CPunkt(0, 1, 0)));
    EXPECT_DOUBLE_EQ(geladen->GetLaenge(), 3.0);
    EXPECT_EQ(geladen->GetKennung(), 7);
    EXPECT_EQ(geladen->GetQuellkante(), nullptr);
    ASSERT_EQ(geladen->GetIntervalle().GetCount(), 1);
    EXPECT_DOUBLE_EQ(geladen->GetIntervalle().GetHead()->m_anfang, 2.0);
    EXPECT_DOUBLE_EQ(geladen->GetIntervalle().GetHead()->m_ende, 5.0);

    // Version 1 has no offset; a loaded edge keeps the one it had.
    const CRefPointer<CIntervallKante> alt(
        LadeObjekt<CIntervallKante>(Bytes(NewClassHex("CIntervallKante") + "0100" + koerper)));
    EXPECT_DOUBLE_EQ(alt->GetOffset(), 0.0);
    EXPECT_EQ(alt->GetKennung(), 7);

    const auto lies = [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CIntervallKante)); };
    EXPECT_EQ(LoadCause(Bytes(tag + "0300" + dZwei + koerper), lies), CArchiveException::badSchema);
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
        EXPECT_NE(LoadCause(gespeichert.substr(0, n), lies), CArchiveException::none) << n;
}

// tests/data/kreis-v1.bin is the arc of radius 2 about (1, 2, 3) from 0.5 over 1.5, stored as
// version 1. It was written from its layout (version word, the centre's flags word and x, y, z,
// start, sweep and radius as little-endian doubles, the full-circle flag as a 32-bit integer: 56
// bytes) and checked against the bytes the circle stores.
TEST(ArchivTest, CircleOfVersionOne)
{
    std::ifstream datei(TestDataFolder("geometry") / "kreis-v1.bin", std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    ASSERT_EQ(golden,
              Bytes("0100 0100" + dEins + dZwei + dDrei + dHalb + "000000000000f83f" + dZwei + "00000000"));

    CKreis bogen(CPunkt(1, 2, 3), 0.5, 1.5, 2.0);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { bogen.Serialize(ar); }), golden);

    CKreis geladen;
    LoadBytes(golden, [&](CArchive& ar) { geladen.Serialize(ar); });
    EXPECT_TRUE(PunktNahe(geladen.GetMittelpunkt(), CPunkt(1, 2, 3), 0.0));
    EXPECT_EQ(geladen.GetMittelpunkt().GetFlags(), CPunkt::FlagPosition);
    EXPECT_EQ(geladen.GetStartwinkel(), 0.5);
    EXPECT_EQ(geladen.GetBogenwinkel(), 1.5);
    EXPECT_EQ(geladen.GetRadius(), 2.0);
    EXPECT_FALSE(geladen.IsVollkreis());

    // A full circle keeps its flag; any other version is refused instead of misreading what follows.
    CKreis voll(CPunkt(0, 0, 0), 4.0);
    CKreis zurueck;
    LoadBytes(StoredBytes([&](CArchive& ar) { voll.Serialize(ar); }),
              [&](CArchive& ar) { zurueck.Serialize(ar); });
    EXPECT_TRUE(zurueck.IsVollkreis());
    EXPECT_EQ(zurueck.GetRadius(), 4.0);
    CKreis rest(CPunkt(7, 7, 7), 9.0);
    const auto lies = [&](CArchive& ar) { rest.Serialize(ar); };
    EXPECT_EQ(LoadCause(Bytes("0200") + golden.substr(2), lies), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(Bytes("0000") + golden.substr(2), lies), CArchiveException::badSchema);
    for (std::size_t n = 0; n < golden.size(); ++n)
        EXPECT_NE(LoadCause(golden.substr(0, n), lies), CArchiveException::none) << n;
    // A refused record leaves the circle as it was.
    EXPECT_TRUE(PunktNahe(rest.GetMittelpunkt(), CPunkt(7, 7, 7), 0.0));
    EXPECT_EQ(rest.GetRadius(), 9.0);
    EXPECT_TRUE(rest.IsVollkreis());
}
