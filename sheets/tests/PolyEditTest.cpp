// The polygon edit tools on a sheet at 1:50 (one drawing unit is 40 pixels: vertices hover within a
// quarter unit, edges within half a unit), talking to a fake sheet that records the messages and
// applies them to a small polygon model, and answering their dialogs through the test.
#include "sheets/tests/TestBlatt.h"

#include "geometry/NumberFunctions.h"
#include "graphics/objects/GoiWinkel.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZBodenEdit.h"
#include "sheets/tools/WZGrundEdit.h"
#include "sheets/tools/WZTraufeEdit.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <functional>
#include <map>

namespace poly_edit_test
{
using namespace polyedit;

// Windows virtual key codes, as OnKeyDown receives them. The tests use the first two to step a
// point and the last one to take back a side.
constexpr UINT kBild = 0x21;
constexpr UINT kRechts = 0x27;
constexpr UINT kRueck = 0x08;

// A side of the fake model; the tools hold it weakly.
class CSeite : public CRefObject
{
public:
    CSeite(const CPunkt& a, const CPunkt& b) : a(a), b(b) {}
    void Serialize(CArchive&) override {}
    // Start and end of the side. Neighbouring sides hold their shared corner twice, once as b and
    // once as the next side's a, so whatever moves a corner has to write both.
    CPunkt a;
    CPunkt b;
};

// A chain of sides without a flag for being closed; CFakeBlatt::Geschlossen works that out from
// the end points.
struct Polygon
{
    // Kept in drawing order, and the message code relies on it: the neighbour of side i is found
    // as i - 1 or i + 1. These pointers own the sides, so clearing the polygons destroys them
    // while a tool may still have edges for them.
    std::vector<CRefPointer<CSeite>> seiten;
    bool bInnenwand = false;
};

// The sheet of every tool: the polygon messages, the wall sheet's and the floor sheet's operations,
// the eaves drawing's slides. Each change reloads the tool.
class CFakeBlatt : public CWZCallback,
                   public CGrundEditBlatt,
                   public CBodenEditBlatt,
                   public CTraufeEditZeichnung
{
public:
    // The model itself. Polygons are stored by value, so a reference to one holds only until the
    // vector grows or shrinks.
    std::vector<Polygon> polygone;
    // Message codes in order of arrival. Tests clear it right before the step they watch, so that
    // earlier queries don't count.
    std::vector<int> codes;
    // The last message for each code, copied before the answer replaces its edges. An entry stays
    // until a test clears it, so a count of 1 means "sent at some time since then".
    std::map<int, PolyEditNachricht> letzte;
    std::vector<std::string> operationen;
    // Not owned; the fixture's ref pointer keeps the tool alive. It is null until the fixture
    // starts a tool, which Neu() allows for.
    CWZPolyEdit* pWerkzeug = nullptr;
    // Read by the tool through IsInnenwandModus() and IsErweiterterDialog(). A test may switch
    // them in the middle of a sequence, as the ground plan test does before its third side.
    bool bInnenwandModus = false;
    bool bErweitert = false;

    // Turns a list of corners into sides. Four corners give four sides when closed, the last one
    // running back to the first corner through the modulo; three corners give two sides when open.
    // An open polygon needs at least one point, because the count is unsigned. The returned
    // reference ends with the next polygon added.
    Polygon& NeuesPolygon(std::vector<CPunkt> punkte, bool bGeschlossen, bool bInnenwand = false)
    {
        Polygon polygon;
        polygon.bInnenwand = bInnenwand;
        const size_t n = bGeschlossen ? punkte.size() : punkte.size() - 1;
        for (size_t i = 0; i < n; ++i)
            polygon.seiten.emplace_back(new CSeite(punkte[i], punkte[(i + 1) % punkte.size()]));
        polygone.push_back(polygon);
        return polygone.back();
    }
    // Replaces the tool's edges by the current sides, polygon by polygon and in stored order. This
    // is why GetKanten()[0] in the floor test is the first side of the first polygon. Without the
    // removal the old edges would stay beside the new ones.
    void Lade(CWZPolyEdit& werkzeug)
    {
        werkzeug.RemoveAllObjekte();
        for (const Polygon& polygon : polygone)
            for (const auto& pSeite : polygon.seiten)
                werkzeug.AddKante(pSeite->a, pSeite->b, pSeite);
    }
    void Neu()
    {
        if (pWerkzeug)
            Lade(*pWerkzeug);
    }
    // Ties an edge to its side: the end points come from the side and the side is passed along as
    // the object, by which Finde() recognises it later.
    static PolyEditKante Kante(CSeite* pSeite) { return PolyEditKante(&pSeite->a, &pSeite->b, pSeite); }
    // The polygon and index of an edge's side; false when it is gone.
    bool Finde(const PolyEditKante& kante, size_t& p, size_t& i) const
    {
        // Compares object identity, not coordinates, so a new side at the same place is not taken
        // for the old one. An edge without an object matches nothing. After a failed search p and
        // i are past the end and must not be used.
        for (p = 0; p < polygone.size(); ++p)
            for (i = 0; i < polygone[p].seiten.size(); ++i)
                if (static_cast<CObject*>(polygone[p].seiten[i]) == static_cast<CObject*>(kante.objekt))
                    return true;
        return false;
    }
    // Two sides running there and back are not closed, even though the last ends where the first
    // starts; at least three are needed.
    bool Geschlossen(const Polygon& polygon) const
    {
        return polygon.seiten.size() > 2 && polygon.seiten.front()->a == polygon.seiten.back()->b;
    }

    // Callback way in for messages. Codes below kEndeVerschieben are treated as queries and leave
    // the tool's edges alone; from there on they count as changes and the edges are loaded again.
    // The reload comes after the answer, so it already sees the changed model.
    int TCB_OnMsgPolyEdit(int nCode, void* pDaten) override
    {
        const int nAntwort = Nachricht(nCode, *static_cast<PolyEditNachricht*>(pDaten));
        if (nCode >= kEndeVerschieben)
            Neu();
        return nAntwort;
    }
    // The same handling for messages sent through the sheet interface, but without a reload; here
    // the edges are fetched through LadeKanten().
    int PolygonNachricht(int nCode, PolyEditNachricht& nachricht) override
    {
        return Nachricht(nCode, nachricht);
    }
    void LadeKanten(CWZBodenEdit& werkzeug) override { Lade(werkzeug); }
    bool IsDialogImmer() const override { return false; }

    int Nachricht(int nCode, PolyEditNachricht& nachricht)
    {
        // Logged before the lookup, so messages about a side that no longer exists are recorded
        // too.
        codes.push_back(nCode);
        letzte[nCode] = nachricht;
        size_t p = 0;
        size_t i = 0;
        // A message about a side that is gone finds nothing.
        const bool bGefunden =
            nCode != kNeuesPolygon && !nachricht.kanten.empty() && Finde(nachricht.kanten.front(), p, i);
        // The empty edge list is how the sender learns that the side is gone, as the return value
        // is 1 either way. kNeuesPolygon is left out because its edge has no side yet and its
        // points are still needed below.
        if (nCode != kNeuesPolygon && !bGefunden)
            nachricht.kanten.clear();
        // Points into polygone and is valid only while that vector stays as it is. Deleting a
        // polygon's last side is therefore the final step of its case, and kNeuesPolygon, which
        // adds a polygon, runs with null.
        std::vector<CRefPointer<CSeite>>* pSeiten = bGefunden ? &polygone[p].seiten : nullptr;
        // Overwrites the message's edges with the answer. The raw pointers are borrowed; the sides
        // stay owned by their polygon.
        auto Antwort = [&](std::vector<CSeite*> seiten)
        {
            nachricht.kanten.clear();
            for (CSeite* pSeite : seiten)
                nachricht.kanten.push_back(Kante(pSeite));
        };
        switch (nCode)
        {
        case kVorherige:
            if (pSeiten && !nachricht.kanten.empty())
            {
                // The first side has a predecessor only in a closed polygon, namely the last side.
                // In an open one the answer is empty.
                const bool bZyklisch = Geschlossen(polygone[p]);
                Antwort(i > 0 ? std::vector<CSeite*>{(*pSeiten)[i - 1]}
                              : (bZyklisch ? std::vector<CSeite*>{pSeiten->back()} : std::vector<CSeite*>{}));
            }
            break;
        case kNaechste:
            // The last side gets an empty answer, also in a closed polygon.
            if (pSeiten && !nachricht.kanten.empty())
                Antwort(i + 1 < pSeiten->size() ? std::vector<CSeite*>{(*pSeiten)[i + 1]}
                                                : std::vector<CSeite*>{});
            break;
        case kPolygon:
            if (pSeiten && !nachricht.kanten.empty())
            {
                std::vector<CSeite*> alle;
                for (auto& pSeite : *pSeiten)
                    alle.push_back(pSeite);
                Antwort(alle);
            }
            break;
        case kErste:
            if (pSeiten && !nachricht.kanten.empty())
                Antwort({pSeiten->front()});
            break;
        case kLetzte:
            if (pSeiten && !nachricht.kanten.empty())
                Antwort({pSeiten->back()});
            break;
        case kSeitenFlaechen:
        case kInnenwandFlaechen:
            if (pSeiten && !nachricht.kanten.empty())
            {
                // Faces 0.15 either side of the reference line: A-B on its left, C-D on its right.
                const CSeite& s = *(*pSeiten)[i];
                // For the side from (1, 1) to (5, 1) the length is 4 and n is (0, 0.15). A-B then
                // lies at y = 1.15 and C-D at y = 0.85, with A and C at the side's start. The side
                // must have a length, as it is divided by.
                const double dLaenge = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
                const CPunkt n(-(s.b.y - s.a.y) / dLaenge * 0.15, (s.b.x - s.a.x) / dLaenge * 0.15, 0);
                const CPunkt a = s.a + n, b = s.b + n, c = s.a - n, d = s.b - n;
                // The faces carry no object, since they stand for no side of the model and could
                // not be found again.
                nachricht.kanten = {PolyEditKante(&a, &b, nullptr), PolyEditKante(&c, &d, nullptr)};
            }
            break;
        case kEndeVerschieben:
            if (pSeiten && !nachricht.kanten.empty())
            {
                (*pSeiten)[i]->b = nachricht.punkt;
                // The next side holds its own copy of the corner; left behind, it would tear the
                // chain apart. The last side has no follower in the list.
                if (i + 1 < pSeiten->size())
                    (*pSeiten)[i + 1]->a = nachricht.punkt;
            }
            break;
        case kKanteLoeschen:
            if (pSeiten && !nachricht.kanten.empty())
            {
                // The neighbours are not joined; the chain keeps whatever gap results.
                pSeiten->erase(pSeiten->begin() + static_cast<std::ptrdiff_t>(i));
                // An empty polygon is removed, so that polygone.size() tells whether a plan still
                // exists. The Backspace test counts on this.
                if (pSeiten->empty())
                    polygone.erase(polygone.begin() + static_cast<std::ptrdiff_t>(p));
            }
            break;
        case kKanteAnhaengen:
            if (pSeiten && !nachricht.kanten.empty())
            {
                // The new side starts at the end of the whole chain, whichever of its sides the
                // message named. The point in the message is the new side's end.
                pSeiten->emplace_back(new CSeite(pSeiten->back()->b, nachricht.punkt));
                Antwort({pSeiten->back()});
            }
            break;
        case kNeuesPolygon:
        {
            // Read without a check: a kNeuesPolygon message must bring one edge that holds both
            // ends of the first side.
            const PolyEditKante erste = nachricht.kanten.front();
            Antwort({NeuesPolygon({erste.start, erste.ende}, false).seiten.front()});
            break;
        }
        // Other codes, such as kParallel and kTeilenBeiAbstand, are recorded and change nothing in
        // the model. The tests read them back from letzte.
        default:
            break;
        }
        return 1;
    }

    // ---- the wall sheet
    void Anhaengen(PolyEditNachricht& nachricht, CObject* pVorherige, const CPunkt& start, const CPunkt& ende)
    {
        size_t p = 0;
        size_t i = 0;
        // Held here so that the side exists for the answer even if the predecessor isn't found. In
        // that case no polygon takes it over, and it ends with this call.
        CRefPointer<CSeite> pNeu(new CSeite(start, ende));
        // The predecessor serves only to find the polygon; the new side goes to the end of the
        // chain.
        if (Finde(PolyEditKante(nullptr, nullptr, pVorherige), p, i))
            polygone[p].seiten.push_back(pNeu);
        nachricht.kanten = {Kante(pNeu)};
        Neu();
    }
    // The wall sheet's operations change the model directly instead of through
    // TCB_OnMsgPolyEdit(), so they reload the tool themselves. The new side goes back in the
    // message for the tool to continue from.
    void NeuerHausgrund(PolyEditNachricht& nachricht, const CPunkt& start, const CPunkt& ende) override
    {
        operationen.push_back("NeuerHausgrund");
        nachricht.kanten = {Kante(NeuesPolygon({start, ende}, false).seiten.front())};
        Neu();
    }
    void HausseiteAnhaengen(PolyEditNachricht& nachricht, const PolyEditKante& aktuelle, const CPunkt& start,
                            const CPunkt& ende) override
    {
        operationen.push_back("HausseiteAnhaengen");
        Anhaengen(nachricht, aktuelle.objekt, start, ende);
    }
    // An inner wall starts a polygon of its own with bInnenwand set. The reference wall and the
    // numeric arguments are ignored, so tests can check the wall's position but not its
    // connection.
    void InnenwandNeu(PolyEditNachricht& nachricht, CObject*, const CPunkt& start, const CPunkt& ende, int,
                      int, int) override
    {
        operationen.push_back("InnenwandNeu");
        nachricht.kanten = {Kante(NeuesPolygon({start, ende}, false, true).seiten.front())};
        Neu();
    }
    // The wall joins its predecessor's polygon and so takes over that polygon's bInnenwand flag.
    void InnenwandAnhaengen(PolyEditNachricht& nachricht, CObject* pVorherige, const CPunkt& start,
                            const CPunkt& ende, int, int) override
    {
        operationen.push_back("InnenwandAnhaengen");
        Anhaengen(nachricht, pVorherige, start, ende);
    }
    // Recorded without touching the model. A test can thus tell a wall that was changed afterwards
    // from one that was merely created.
    void InnenwandAendern(PolyEditNachricht&, CObject*, const CPunkt&, const CPunkt&, int, int, int,
                          const WandWerte&) override
    {
        operationen.push_back("InnenwandAendern");
    }
    // Fills the values with the tool's own calculation, so dialogs see the figures the tool would
    // work out. Returns false with werte untouched when the wall is gone.
    bool LeseWandWerte(CObject* pWand, WandWerte& werte) override
    {
        size_t p = 0;
        size_t i = 0;
        if (!Finde(PolyEditKante(nullptr, nullptr, pWand), p, i))
            return false;
        const CSeite& s = *polygone[p].seiten[i];
        // The first side is given no predecessor, even in a closed polygon; the calculation then
        // gets null instead of an edge.
        const PolyEditKante vorherige = i > 0 ? Kante(polygone[p].seiten[i - 1]) : PolyEditKante();
        CWZGrundEdit::BerechneSeitenWerte(s.a, s.b, i > 0 ? &vorherige : nullptr, werte);
        werte.bInnenwand = polygone[p].bInnenwand;
        return true;
    }
    std::vector<CPunkt> BezugsEcken(CObject*) override { return {}; }
    // Reports success but writes nothing, so the caller's heights stay as they were.
    bool LeseWandhoehen(CObject*, WandHoehen&) override { return true; }
    void SchreibeWandhoehen(CObject*, const WandHoehen&) override { operationen.push_back("Wandhoehen"); }
    bool IstFortgesetzt(CObject*) override { return false; }
    bool IsInnenwandModus() const override { return bInnenwandModus; }
    bool IsErweiterterDialog() const override { return bErweitert; }
    bool MitWandtypen() const override { return false; }

    // ---- the eaves drawing
    void VerschiebeTraufpunktVor(CWZTraufeEdit&, CObject*, const CPunkt&) override
    {
        // Only the direction of the slide is kept: this one for the edge that starts at the
        // vertex, "Zurueck" for the other call. The outline itself doesn't move.
        operationen.push_back("Vor");
    }
    void VerschiebeTraufpunkt(CWZTraufeEdit&, CObject*, const CPunkt&) override
    {
        operationen.push_back("Zurueck");
    }
};

// The tools with their dialogs answered by the test: unanswered dialogs are cancelled.
class CTestGrundEdit : public CWZGrundEdit
{
public:
    using CWZGrundEdit::CWZGrundEdit;
    // Left empty, it answers 0, which is a cancel. A test that sets it can change the input and
    // return 1 to accept.
    std::function<int(SeitenEingabe&)> seite;
    std::function<int(InnenwandEingabe&)> innenwand;
    int nSeitenDialoge = 0;
    // Copied before the answer runs, so the entries show what the tool proposed and not what the
    // test put in. A further dialog may move the entries, so a reference to one must be read
    // before that.
    std::vector<InnenwandEingabe> innenwandDialoge;

protected:
    // Accepted with the point just as the tool filled it in.
    int NeuesPolygonDialog(CPunkt&) override { return 1; }
    int SeitenDialog(SeitenEingabe& e) override
    {
        ++nSeitenDialoge;
        return seite ? seite(e) : 0;
    }
    int InnenwandDialog(InnenwandEingabe& e) override
    {
        innenwandDialoge.push_back(e);
        return innenwand ? innenwand(e) : 0;
    }
};

class CTestBodenEdit : public CWZBodenEdit
{
public:
    using CWZBodenEdit::CWZBodenEdit;
    // Receives the dragged shift as the preset and may overwrite it with the typed one.
    std::function<int(double&, double&)> verschiebung;
    int nWinkelDialoge = 0;

protected:
    int VerschiebungDialog(double& dx, double& dy) override
    {
        return verschiebung ? verschiebung(dx, dy) : 0;
    }
    int WinkelDialog(CGoiWinkel&) override
    {
        ++nWinkelDialoge;
        return 0;
    }
};

class CTestTraufeEdit : public CWZTraufeEdit
{
public:
    using CWZTraufeEdit::CWZTraufeEdit;
    // The candidates are recorded instead of being offered on the sheet. A test makes the choice
    // itself by calling PunktVerschieben() or by ending an edge pick.
    std::vector<std::vector<CKante>> kantenWahlen;
    int nPunktDialoge = 0;

protected:
    void KantenWahl(const std::vector<CKante>& kandidaten) override { kantenWahlen.push_back(kandidaten); }
    int SchiebeDialog(const CPunkt2D& punkt, const CPunkt2D&, CPunkt2D& ergebnis) override
    {
        // Accepts the slide with the proposed point unchanged.
        ergebnis = punkt;
        return 1;
    }
    int PunktDialog(PunktEingabeWerte&) override
    {
        ++nPunktDialoge;
        return 1;
    }
    int ParallelDialog(double&) override { return 1; }
};

class PolyEditTest : public SheetToolTest
{
protected:
    // The tool was built on the base fixture's sheet, so it is released before the base takes its
    // sheet down.
    void TearDown() override
    {
        m_pWerkzeug = nullptr;
        SheetToolTest::TearDown();
    }
    template <class T> T& Starte(T* pWerkzeug)
    {
        // The ref pointer takes the new tool first, so that it has an owner before anything uses
        // it, and lets go of a tool from an earlier round. The fake's raw pointer follows at once.
        // The edges are loaded before Start(), so the tool never starts on an empty sheet by
        // accident.
        m_pWerkzeug = pWerkzeug;
        m_Blatt.pWerkzeug = pWerkzeug;
        m_Blatt.Lade(*pWerkzeug);
        if (!pWerkzeug->IsGestartet())
            pWerkzeug->Start();
        return *pWerkzeug;
    }
    CTestGrundEdit& Grund()
    {
        auto& werkzeug =
            Starte(new CTestGrundEdit(CWZGrundEdit::kToolId, m_pBlatt, m_pBereich, &m_Blatt, m_Blatt));
        // Most ground plan tests enter points on the sheet; the direction key test switches this
        // off again.
        werkzeug.SetGrafikEingabe(1);
        return werkzeug;
    }
    // Takes model coordinates and converts them, because the tools expect sheet points.
    void Bewege(CWZPolyEdit& werkzeug, double x, double y)
    {
        const CPunkt2D p = ZuBlatt(x, y);
        werkzeug.OnPktMove(p, p, nullptr, 0, 0, nullptr);
    }
    // Moves first, as a real mouse would, so the hover and the dragged point are already at the
    // place when the button goes down.
    void Klicke(CWZPolyEdit& werkzeug, double x, double y)
    {
        Bewege(werkzeug, x, y);
        const CPunkt2D p = ZuBlatt(x, y);
        werkzeug.OnPktLDown(p, p, 0, nullptr);
    }
    static void ErwartePunkt(const CPunkt& p, double x, double y)
    {
        EXPECT_NEAR(p.x, x, 1e-9);
        EXPECT_NEAR(p.y, y, 1e-9);
    }

    // Declared before the tool so that it is destroyed after it; the tool keeps a reference to
    // this sheet.
    CFakeBlatt m_Blatt;
    CRefPointer<CWZPolyEdit> m_pWerkzeug;
};

// ---- hover, keys and Escape of the base

TEST_F(PolyEditTest, AVertexIsTheEndOfItsArrivingEdgeAndADegenerateEdgeOnlyHasVertices)
{
    // Two edges A -> V -> B of an open polygon, given in either order.
    for (const bool bUmgekehrt : {false, true})
    {
        SCOPED_TRACE(bUmgekehrt);
        m_Blatt.polygone.clear();
        Polygon& polygon = m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0)}, false);
        // Swaps only the storage order, not the directions. The edge leaving V is now loaded
        // first, so a tool that took the first edge touching the vertex would fail here.
        if (bUmgekehrt)
            std::swap(polygon.seiten[0], polygon.seiten[1]);
        CSeite* pAnkommend = bUmgekehrt ? polygon.seiten[1] : polygon.seiten[0];
        auto& werkzeug = Starte(
            new CTestTraufeEdit(CWZTraufeEdit::kToolId, m_pBlatt, m_pBereich, &m_Blatt, nullptr, m_Blatt));
        // About 0.14 from V and so inside the quarter unit for vertices. Both edges are near as
        // well, but the vertex goes first.
        Bewege(werkzeug, 5.1, 1.1);
        ASSERT_TRUE(werkzeug.GetHoverKante());
        EXPECT_EQ(werkzeug.GetTreffer(), kEndpunkt);
        EXPECT_EQ(static_cast<CObject*>(werkzeug.GetHoverKante()->objekt), static_cast<CObject*>(pAnkommend));
        // Where no edge arrives, the first vertex is a start vertex.
        Bewege(werkzeug, 1.0, 1.1);
        EXPECT_EQ(werkzeug.GetTreffer(), kStartpunkt);
        // Away from the vertices but near the edge: the edge.
        Bewege(werkzeug, 3.0, 1.3);
        EXPECT_EQ(werkzeug.GetTreffer(), kKante);
    }
    // A degenerate edge: near its place but beyond the vertex tolerance, nothing is hovered.
    m_Blatt.polygone.clear();
    // With a length of 1e-7 the edge has no usable direction. The next move is 0.3 away: inside
    // the half unit for edges, but outside the quarter unit for vertices.
    m_Blatt.NeuesPolygon({CPunkt(3, 3, 0), CPunkt(3, 3 + 1e-7, 0)}, false);
    auto& werkzeug =
        Starte(new CTestTraufeEdit(CWZTraufeEdit::kToolId, m_pBlatt, m_pBereich, &m_Blatt, nullptr, m_Blatt));
    Bewege(werkzeug, 3.3, 3.0);
    EXPECT_FALSE(werkzeug.GetHoverKante());
    EXPECT_EQ(werkzeug.GetTreffer(), kNichts);
    Bewege(werkzeug, 3.05, 3.0);
    EXPECT_EQ(werkzeug.GetTreffer(), kEndpunkt);
}

TEST_F(PolyEditTest, DirectionKeysStepTheSecondPointByTenOrFiveAndFiveDrawingUnits)
{
    CTestGrundEdit& werkzeug = Grund();
    werkzeug.SetGrafikEingabe(0);
    // Without graphic input and edges the first side starts at the model origin.
    werkzeug.Befehl(kBefehlGrundErstellen);
    ASSERT_EQ(werkzeug.GetModus(), kNeuErsteKante);
    struct Fall
    {
        UINT nTaste;
        double dx, dy;
    };
    // Each step is measured from the first point and not from the last step. If steps added up,
    // the second case would give (15, 5) instead of (10, 0).
    for (const Fall& fall : {Fall{kBild, 5.0, 5.0}, Fall{kRechts, 10.0, 0.0}, Fall{0x63, 5.0, -5.0}})
    {
        EXPECT_EQ(werkzeug.OnKeyDown(fall.nTaste, 1, 0), CWZBase::kBehandelt);
        ASSERT_TRUE(werkzeug.GetZweiterPunkt());
        EXPECT_EQ(werkzeug.GetZweiterPunkt()->x, fall.dx);
        EXPECT_EQ(werkzeug.GetZweiterPunkt()->y, fall.dy);
    }
    // The key always shows the side dialog; cancelled, the input waits on.
    EXPECT_EQ(werkzeug.nSeitenDialoge, 3);
    EXPECT_EQ(werkzeug.GetModus(), kNeuErsteKante);
    EXPECT_EQ(werkzeug.OnKeyDown('A', 1, 0), CWZBase::kNichtBehandelt);
}

TEST_F(PolyEditTest, EscapeDuringAParallelMoveSendsNothingAndKeepsTheTool)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0)}, false);
    auto& werkzeug =
        Starte(new CTestTraufeEdit(CWZTraufeEdit::kToolId, m_pBlatt, m_pBereich, &m_Blatt, nullptr, m_Blatt));
    Bewege(werkzeug, 3.0, 1.2);
    werkzeug.Befehl(kBefehlParallel);
    ASSERT_EQ(werkzeug.GetModus(), kParallelVerschieben);
    Bewege(werkzeug, 3.0, 2.0);
    // Starting and dragging may have sent queries; from here on only what Escape sends is counted.
    m_Blatt.codes.clear();
    EXPECT_EQ(werkzeug.OnEscape(), CWZBase::kBehandelt);
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
    EXPECT_TRUE(m_Blatt.codes.empty());
    ErwartePunkt(m_Blatt.polygone[0].seiten[0]->a, 1, 1);
    ErwartePunkt(m_Blatt.polygone[0].seiten[0]->b, 5, 1);
    EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug(), &werkzeug);
}

// An edge outlives the side it stood for: its object becomes null and the commands on it do nothing.
TEST_F(PolyEditTest, AnEdgeWhoseSideIsGoneDoesNothing)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0)}, false);
    CTestGrundEdit& werkzeug = Grund();
    Bewege(werkzeug, 3.0, 1.2);
    ASSERT_TRUE(werkzeug.GetHoverKante());
    // Destroys the sides without reloading the tool, which keeps its edges with nothing behind
    // them.
    m_Blatt.polygone.clear();
    EXPECT_FALSE(werkzeug.GetHoverKante()->objekt);
    m_Blatt.codes.clear();
    for (const UINT nBefehl : {kBefehlSeiteTeilen, kBefehlKanteBearbeiten, kBefehlWandhoehe})
    {
        // Hovers again before each command, because the commands act on the hovered edge.
        Bewege(werkzeug, 3.0, 1.2);
        werkzeug.Befehl(nBefehl);
        EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
    }
    EXPECT_TRUE(m_Blatt.operationen.empty());
}

// ---- ground plans

TEST_F(PolyEditTest, ASnappedGroundPlanSideNeedsNoDialogLastWallClosesAndBackspaceReturns)
{
    CTestGrundEdit& werkzeug = Grund();
    // Would tick "Last wall" for every side, but the first two sides are caught points and never
    // ask. Only the extended dialogue below brings it into play.
    werkzeug.seite = [](CWZPolyEdit::SeitenEingabe& e)
    {
        e.nLetzteWand = 1;
        return 1;
    };
    werkzeug.Befehl(kBefehlGrundErstellen);
    ASSERT_EQ(werkzeug.GetModus(), kNeuErsterPunkt);
    // Points from the sheet count as caught.
    werkzeug.PunktEingabe(CPunkt2D(1, 1));
    ASSERT_EQ(werkzeug.GetModus(), kNeuErsteKante);
    werkzeug.PunktEingabe(CPunkt2D(5, 1));
    EXPECT_EQ(werkzeug.nSeitenDialoge, 0);
    EXPECT_EQ(werkzeug.GetModus(), kAnhaengen);
    ASSERT_EQ(m_Blatt.polygone.size(), 1u);
    werkzeug.PunktEingabe(CPunkt2D(5, 4));
    EXPECT_EQ(m_Blatt.polygone[0].seiten.size(), 2u);
    // With the extended dialogue the third side's dialog ticks "Last wall": it ends at the first corner.
    m_Blatt.bErweitert = true;
    // The point given is (1, 4), yet the side has to end at (1, 1): the ticked box replaces the
    // entered end by the plan's first corner and finishes the chain.
    werkzeug.PunktEingabe(CPunkt2D(1, 4));
    EXPECT_EQ(werkzeug.nSeitenDialoge, 1);
    ASSERT_EQ(m_Blatt.polygone[0].seiten.size(), 3u);
    ErwartePunkt(m_Blatt.polygone[0].seiten[2]->b, 1, 1);
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);

    // Backspace after a new plan's first side: the side goes, its start waits for the end again.
    m_Blatt.bErweitert = false;
    werkzeug.Befehl(kBefehlGrundErstellen);
    werkzeug.PunktEingabe(CPunkt2D(8, 1));
    werkzeug.PunktEingabe(CPunkt2D(10, 1));
    ASSERT_EQ(m_Blatt.polygone.size(), 2u);
    EXPECT_EQ(werkzeug.OnKeyDown(kRueck, 1, 0), CWZBase::kBehandelt);
    // The second plan had just this one side, so taking it back removes the whole polygon from the
    // model.
    EXPECT_EQ(m_Blatt.polygone.size(), 1u);
    EXPECT_EQ(werkzeug.GetModus(), kNeuErsteKante);
    ErwartePunkt(*werkzeug.GetErsterPunkt(), 8, 1);
}

TEST_F(PolyEditTest, UsePreviousRepeatsTheLengthTurnedByTheSameInteriorAngle)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0)}, false);
    CTestGrundEdit& werkzeug = Grund();
    Bewege(werkzeug, 5.2, 2.5);
    werkzeug.Befehl(kBefehlKanteAnhaengen);
    ASSERT_EQ(werkzeug.GetModus(), kAnhaengen);
    ErwartePunkt(*werkzeug.GetErsterPunkt(), 5, 4);
    werkzeug.Befehl(kBefehlVorherigeUebernehmen);
    // The 90 degree corner again: 3 units to the left, appended at once.
    EXPECT_EQ(werkzeug.nSeitenDialoge, 0);
    ASSERT_EQ(m_Blatt.polygone[0].seiten.size(), 3u);
    ErwartePunkt(m_Blatt.polygone[0].seiten[2]->b, 2, 4);
}

TEST_F(PolyEditTest, SplittingKeepsATenthOfAMetreOnEitherSide)
{
    struct Fall
    {
        double dAbstand;
        bool bGeteilt;
    };
    // The side is 1 long. Splitting at 0.9 leaves exactly 0.1 and is still allowed; 0.95 leaves
    // 0.05 behind the cut and 0.05 leaves too little before it.
    for (const Fall& fall : {Fall{0.9, true}, Fall{0.95, false}, Fall{0.05, false}})
    {
        SCOPED_TRACE(fall.dAbstand);
        m_Blatt.polygone.clear();
        // Must be emptied for each case, or the split sent in the first one would still be counted
        // in the next two.
        m_Blatt.letzte.clear();
        m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(2, 1, 0), CPunkt(2, 4, 0)}, false);
        struct CTeilen : CTestGrundEdit
        {
            using CTestGrundEdit::CTestGrundEdit;
            double dAntwort = 0.0;
            std::vector<UINT> meldungen;
            int TeilenDialog(double& d) override
            {
                d = dAntwort;
                return 1;
            }
            void Meldung(UINT nText) override { meldungen.push_back(nText); }
        };
        auto& werkzeug = Starte(new CTeilen(CWZGrundEdit::kToolId, m_pBlatt, m_pBereich, &m_Blatt, m_Blatt));
        werkzeug.dAntwort = fall.dAbstand;
        Bewege(werkzeug, 1.5, 1.1);
        werkzeug.Befehl(kBefehlSeiteTeilen);
        EXPECT_EQ(m_Blatt.letzte.count(kTeilenBeiAbstand) == 1, fall.bGeteilt);
        EXPECT_EQ(werkzeug.meldungen, fall.bGeteilt ? std::vector<UINT>{} : std::vector<UINT>{8129});
        EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
    }
}

// ---- inner walls

TEST_F(PolyEditTest, ANewInnerWallStartsAtTheMiddleOfTheSecondFaceAndConnectEndsTheChain)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0), CPunkt(1, 4, 0)}, true);
    m_Blatt.bInnenwandModus = true;
    CTestGrundEdit& werkzeug = Grund();
    Bewege(werkzeug, 3.0, 1.2);
    WORD nMenue = 0;
    EXPECT_EQ(werkzeug.GetContextMenu(ZuBlatt(3.0, 1.2), nMenue), 1);
    EXPECT_EQ(nMenue, IDR_PE_SEITE_INNENWAND);
    // Captured by reference, so the same dialog answer can leave the chain open the first time and
    // connect it the second time.
    int nVerbinden = 0;
    werkzeug.innenwand = [&](CWZGrundEdit::InnenwandEingabe& e)
    {
        // The dialog's own placement from corner D along D-C.
        const CPunkt& c = e.ecken[2];
        const CPunkt& d = e.ecken[3];
        const double dLaenge = std::hypot(c.x - d.x, c.y - d.y);
        // D is (5, 0.85) and C is (1, 0.85), so 2 along D-C gives the start (3, 0.85). The end is
        // set straight up by the length 1, at (3, 1.85).
        e.start = d + CPunkt((c.x - d.x) / dLaenge * e.dLaengs, (c.y - d.y) / dLaenge * e.dLaengs, 0);
        e.ende = e.start + CPunkt(0, e.dLaenge, 0);
        e.nVerbinden = nVerbinden;
        return 1;
    };
    werkzeug.Befehl(kBefehlInnenwandNeu);
    ASSERT_EQ(werkzeug.innenwandDialoge.size(), 1u);
    const CWZGrundEdit::InnenwandEingabe& presets = werkzeug.innenwandDialoge[0];
    EXPECT_EQ(presets.nBezugsecke, 3);
    // Half of the face's length of 4, measured from D.
    EXPECT_NEAR(presets.dLaengs, 2.0, 1e-9);
    EXPECT_EQ(presets.dQuer, 0.0);
    EXPECT_EQ(presets.dLaenge, 1.0);
    EXPECT_NEAR(presets.dWinkel, kPi / 2, 1e-12);
    // Corners C and D are the side's second face, 0.15 to the right of y = 1.
    ErwartePunkt(presets.ecken[2], 1, 0.85);
    ErwartePunkt(presets.ecken[3], 5, 0.85);
    ASSERT_EQ(m_Blatt.polygone.size(), 2u);
    ErwartePunkt(m_Blatt.polygone[1].seiten[0]->a, 3, 0.85);
    // Without "Connect" the chain goes on from the new wall's end; with it the chain ends.
    EXPECT_EQ(werkzeug.GetModus(), kInnenwandAnhaengen);
    ErwartePunkt(*werkzeug.GetErsterPunkt(), 3, 1.85);
    EXPECT_TRUE(werkzeug.GetBezugspunkte().empty());
    nVerbinden = 1;
    Klicke(werkzeug, 3.0, 3.0);
    EXPECT_EQ(m_Blatt.operationen.back(), "InnenwandAnhaengen");
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
    ASSERT_EQ(werkzeug.innenwandDialoge.size(), 2u);
    EXPECT_EQ(werkzeug.innenwandDialoge[1].nBezugsecke, 1);
}

TEST_F(PolyEditTest, CancellingTheInnerWallByPointsKeepsTheClickedWall)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0), CPunkt(1, 4, 0)}, true);
    m_Blatt.bInnenwandModus = true;
    CTestGrundEdit& werkzeug = Grund();
    Bewege(werkzeug, 3.0, 1.2);
    werkzeug.Befehl(kBefehlInnenwandPunkte);
    ASSERT_EQ(werkzeug.GetModus(), kInnenwandPunkt1);
    werkzeug.PunktEingabe(CPunkt2D(2, 2));
    ASSERT_EQ(werkzeug.GetModus(), kInnenwandPunkt2);
    werkzeug.PunktEingabe(CPunkt2D(2, 3.5));
    ASSERT_EQ(werkzeug.innenwandDialoge.size(), 1u);
    // Measured as the dialog measures from the reference side's corner A (1, 1.15): 1 along its
    // face, 0.85 across it, at right angles; the dialog letters the reference side's corners.
    EXPECT_EQ(werkzeug.innenwandDialoge[0].nBezugsecke, 0);
    EXPECT_NEAR(werkzeug.innenwandDialoge[0].dLaengs, 1.0, 1e-9);
    EXPECT_NEAR(werkzeug.innenwandDialoge[0].dQuer, 0.85, 1e-9);
    ErwartePunkt(werkzeug.innenwandDialoge[0].ecken[0], 1, 1.15);
    EXPECT_NEAR(werkzeug.innenwandDialoge[0].dWinkel, kPi / 2, 1e-9);
    // The dialog has no answer set and so is cancelled, yet the wall made from the two clicked
    // points stays. No second operation and no kWandWerte message may follow.
    EXPECT_EQ(m_Blatt.operationen, std::vector<std::string>{"InnenwandNeu"});
    EXPECT_EQ(m_Blatt.letzte.count(kWandWerte), 0u);
    ASSERT_EQ(m_Blatt.polygone.size(), 2u);
    ErwartePunkt(m_Blatt.polygone[1].seiten[0]->b, 2, 3.5);
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
}

// ---- floors

TEST_F(PolyEditTest, AFloorVertexDraggedThenTypedMovesByTheTypedShift)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0), CPunkt(1, 4, 0)}, true);
    auto& werkzeug = Starte(new CTestBodenEdit(m_pBlatt, m_pBereich, m_Blatt));
    EXPECT_EQ(werkzeug.GetToolID(), CWZBodenEdit::kToolId);
    EXPECT_EQ(werkzeug.GetKanten().size(), 4u);
    double dVorX = 0.0;
    double dVorY = 0.0;
    werkzeug.verschiebung = [&](double& dx, double& dy)
    {
        dVorX = dx;
        dVorY = dy;
        dx = 0.5;
        dy = 0.25;
        return 1;
    };
    Bewege(werkzeug, 5.05, 1.05);
    ASSERT_EQ(werkzeug.GetTreffer(), kEndpunkt);
    werkzeug.Befehl(kBefehlBearbeiten);
    ASSERT_EQ(werkzeug.GetModus(), kPunktVerschieben);
    Klicke(werkzeug, 6.0, 2.0);
    // Measured from the vertex at (5, 1), not from where the mouse caught it at (5.05, 1.05),
    // which would give 0.95.
    EXPECT_NEAR(dVorX, 1.0, 1e-6);
    EXPECT_NEAR(dVorY, 1.0, 1e-6);
    // The typed shift (0.5, 0.25) wins over the dragged one, and both sides meeting at the corner
    // must follow.
    ErwartePunkt(m_Blatt.polygone[0].seiten[0]->b, 5.5, 1.25);
    ErwartePunkt(m_Blatt.polygone[0].seiten[1]->a, 5.5, 1.25);
    // The tool reloaded its edges from the changed floor.
    ErwartePunkt(werkzeug.GetKanten()[0]->ende, 5.5, 1.25);
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
}

namespace
{
// The child of the sheet's window with the angle displays' window text, or null.
CWnd* WinkelFenster(const CWnd& blatt)
{
    // Looks at direct children only, which is where the display's window is expected.
    for (CWnd* pKind = blatt.GetWindow(GW_CHILD); pKind; pKind = pKind->GetWindow(GW_HWNDNEXT))
    {
        CString text;
        pKind->GetWindowText(text);
        if (text == "CGoiWinkel_Wnd")
            return pKind;
    }
    return nullptr;
}
} // namespace

TEST_F(PolyEditTest, AnAngleDisplayDraggedByTheFloorToolHasItsWindowUntilTheToolEnds)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0), CPunkt(1, 4, 0)}, true);
    // Held by the test too: the release rebuilds the drawing.
    const CRefPointer<CGoiWinkel> pWinkel(
        new CGoiWinkel(m_pBereich, nullptr, CPunkt(3, 2.5, 0), 0.0, 0, 1, 0));
    m_Zeichnung.AddGO(m_pBereich, pWinkel);
    auto& werkzeug = Starte(new CTestBodenEdit(m_pBlatt, m_pBereich, m_Blatt));
    EXPECT_EQ(WinkelFenster(*m_pBlatt), nullptr) << "no window before a drag";

    const CPunkt2D spitze = m_pBereich->WeltZuBlatt(pWinkel->GetFigur(*m_pBereich).spitze);
    EXPECT_EQ(werkzeug.OnPktLDown(spitze, spitze, 0, nullptr), CWZBase::kBehandelt);
    CWnd* pFenster = WinkelFenster(*m_pBlatt);
    ASSERT_NE(pFenster, nullptr) << "the drag runs in the display's window";
    EXPECT_EQ(CWnd::GetCapture(), pFenster);
    EXPECT_TRUE(pWinkel->IsZiehen());
    // SendMessage returns after the window has handled the release, so the state can be checked on
    // the next line.
    pFenster->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(pWinkel->IsZiehen());
    EXPECT_NE(WinkelFenster(*m_pBlatt), nullptr) << "kept while the tool runs";

    werkzeug.Cancel();
    EXPECT_EQ(WinkelFenster(*m_pBlatt), nullptr) << "gone with the tool's end";
}

TEST_F(PolyEditTest, ADoubleClickOnAnAngleDisplayOnlyOpensItsDialog)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0), CPunkt(1, 4, 0)}, true);
    auto* pWinkel = new CGoiWinkel(m_pBereich, nullptr, CPunkt(3, 2.5, 0), 0.0, 0, 1, 0);
    m_Zeichnung.AddGO(m_pBereich, pWinkel);
    auto& werkzeug = Starte(new CTestBodenEdit(m_pBlatt, m_pBereich, m_Blatt));
    const CPunkt2D spitze = m_pBereich->WeltZuBlatt(pWinkel->GetFigur(*m_pBereich).spitze);
    m_Blatt.codes.clear();
    EXPECT_EQ(werkzeug.OnPktLDblClk(spitze, spitze, 0, nullptr), CWZBase::kBehandelt);
    EXPECT_EQ(werkzeug.nWinkelDialoge, 1);
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
    EXPECT_TRUE(m_Blatt.codes.empty());
    // Away from it, a double click is the sheet's.
    const CPunkt2D leer = ZuBlatt(10, 7);
    EXPECT_EQ(werkzeug.OnPktLDblClk(leer, leer, 0, nullptr), CWZBase::kNichtBehandelt);
    EXPECT_EQ(werkzeug.nWinkelDialoge, 1);
}

// ---- eaves

TEST_F(PolyEditTest, EavesStartVertexMoveCandidatesAndTheParallelFlag)
{
    m_Blatt.NeuesPolygon({CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(5, 4, 0)}, false);
    auto& werkzeug =
        Starte(new CTestTraufeEdit(CWZTraufeEdit::kToolId, m_pBlatt, m_pBereich, &m_Blatt, nullptr, m_Blatt));
    // "Edit..." on the open outline's first vertex does nothing.
    Bewege(werkzeug, 1.0, 1.05);
    ASSERT_EQ(werkzeug.GetTreffer(), kStartpunkt);
    // No edge arrives at this vertex, while moving a point is sent as moving the end of an edge.
    // Neither a dialog nor a message may result.
    werkzeug.Befehl(kBefehlPunktWerte);
    EXPECT_EQ(werkzeug.nPunktDialoge, 0);
    EXPECT_EQ(m_Blatt.letzte.count(kEndeVerschieben), 0u);
    EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);

    // "Move..." offers the two edges meeting at the vertex; the one starting there slides forward.
    Bewege(werkzeug, 5.05, 1.0);
    ASSERT_EQ(werkzeug.GetTreffer(), kEndpunkt);
    werkzeug.Befehl(kBefehlPunktSchieben);
    ASSERT_EQ(werkzeug.kantenWahlen.size(), 1u);
    // Refers into the recorded list and is used until the edge pick below, so no further candidate
    // list may be recorded in between.
    const std::vector<CKante>& kandidaten = werkzeug.kantenWahlen[0];
    ASSERT_EQ(kandidaten.size(), 2u);
    ErwartePunkt(*kandidaten[0].GetAnfangsPunkt(), 1, 1);
    ErwartePunkt(*kandidaten[1].GetEndPunkt(), 5, 4);
    werkzeug.PunktVerschieben(kandidaten[1]);
    EXPECT_EQ(m_Blatt.operationen, std::vector<std::string>{"Vor"});

    // The sheet hands an edge picked under the eaves tool's pick id to the eaves tool.
    m_Blatt.operationen.clear();
    Bewege(werkzeug, 5.05, 1.0);
    // A new edge object with the candidate's end points. The eaves tool has to work from what the
    // pick hands over and not from the object it offered itself.
    const CRefPointer<CObjKante> pGewaehlt(
        new CObjKante(*kandidaten[1].GetAnfangsPunkt(), *kandidaten[1].GetEndPunkt()));
    const CRefPointer<CWZKantenAuswahl<CObjKante>> pWahl(new CWZKantenAuswahl<CObjKante>(
        CWZTraufeEdit::kKantenWahl, m_pBlatt, m_pBereich, m_pBlatt, 0, 0, nullptr, nullptr, 0, 0));
    pWahl->AddKante(pGewaehlt, pGewaehlt, 1, TRUE, FALSE, FALSE);
    // Stands in for the user finishing the pick; the sheet has to pass it on by its id.
    m_pBlatt->TCB_OnEnd(*pWahl);
    EXPECT_EQ(m_Blatt.operationen, std::vector<std::string>{"Vor"});

    // A parallel move to the right of the edge (the other side from its normal) sends flag 1.
    struct Fall
    {
        double y;
        int nFlag;
    };
    // The edge runs from (1, 1) to (5, 1), so its normal points up: y = 0.5 lies to its right and
    // gives 1, y = 1.5 lies to its left and gives 0.
    for (const Fall& fall : {Fall{0.5, 1}, Fall{1.5, 0}})
    {
        // The fake doesn't carry out the parallel move, so loading puts the edge back at y = 1 for
        // the second case.
        m_Blatt.Lade(werkzeug);
        Bewege(werkzeug, 3.0, 1.1);
        werkzeug.Befehl(kBefehlParallel);
        Klicke(werkzeug, 3.0, fall.y);
        ASSERT_EQ(m_Blatt.letzte.count(kParallel), 1u);
        EXPECT_EQ(m_Blatt.letzte[kParallel].nFlag, fall.nFlag);
        // The message carries the moved edge's start, (1, y), and not the clicked point (3, y).
        ErwartePunkt(m_Blatt.letzte[kParallel].punkt, 1, fall.y);
        EXPECT_EQ(werkzeug.GetModus(), kLeerlauf);
    }
}
} // namespace poly_edit_test
