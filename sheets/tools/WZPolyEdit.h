// CWZPolyEdit: the resident tool with which the user edits the polygons of an editing sheet (house
// sides and inner walls, floor sides, eaves outlines). It stays on the sheet's stack while the mode
// lasts, hovers vertices and edges, offers their context menus and runs the chosen operation in a
// mode of its own. It never changes the model: every change and every question goes to its callback
// as TCB_OnMsgPolyEdit, and the callback reloads the edges after each change.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "sheets/tools/WZBase.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CGraphObj;
class CMagnet;
class CSchichten;

// One edge of the tool. The model object is held weakly: when the object goes while the edge is
// kept, the edge's object becomes null instead of dangling.
struct PolyEditKante
{
    PolyEditKante() = default;
    // A null point leaves its vertex at the origin.
    PolyEditKante(const CPunkt* pStart, const CPunkt* pEnde, CObject* pObjekt);

    CPunkt start;
    CPunkt ende;
    CPtr<CObject> objekt;
    // The graphic that shows the hovered edge or vertex; shared by the copies.
    CRefPointer<CGraphObj> markierung;
};

// The message of TCB_OnMsgPolyEdit: the edges it is about (a query's answer replaces them), the
// flag of a parallel move and a position.
struct PolyEditNachricht
{
    std::vector<PolyEditKante> kanten;
    int nFlag = 1;
    CPunkt punkt;
};

// The message codes. Queries answer in the message's edges; changes alter the model and reload the
// tool.
namespace polyedit
{
enum Code : int
{
    kVorherige = 0,
    kNaechste = 1,
    kPolygon = 2,
    kErste = 6,
    kLetzte = 7,
    kSeitenFlaechen = 8,
    kInnenwandFlaechen = 9,
    kEndeVerschieben = 11,
    kStartLoeschen = 13,
    kEndeLoeschen = 14,
    kKanteLoeschen = 15,
    kPolygonLoeschen = 16,
    kKanteAnhaengen = 17,
    kEinfuegen = 20,
    kParallel = 21,
    kNeuesPolygon = 22,
    kWandWerte = 23,
    kWandhoehe = 24,
    kPolygonGrund = 25,
    kTeilenBeiAbstand = 26
};

// The editing modes; the numbers cross the interface (the floor sheet reads them).
enum Modus : int
{
    kLeerlauf = 0,
    kNeuErsterPunkt = 1,
    kNeuErsteKante = 2,
    kAnhaengen = 3,
    kParallelVerschieben = 5,
    kKanteBearbeiten = 6,
    kPunktVerschieben = 7,
    kPunktWerte = 8,
    kPunktEinfuegen = 9,
    kInnenwandNeu = 10,
    kInnenwandAnhaengen = 11,
    kWandhoeheBearbeiten = 12,
    kPolygonGrundPunkt = 13,
    kInnenwandPunkt1 = 15,
    kInnenwandPunkt2 = 16,
    kTeilen = 17
};

// What the hover search found.
enum Treffer : int
{
    kNichts = 0,
    kStartpunkt = 1,
    kEndpunkt = 2,
    kKante = 3
};

// The commands of the polygon context menus.
enum Befehl : UINT
{
    kBefehlGrundErstellen = ID_PE_GRUND_ERSTELLEN,
    kBefehlLoeschen = ID_PE_LOESCHEN,
    kBefehlPolygonLoeschen = ID_PE_POLYGON_LOESCHEN,
    kBefehlPolygonSchliessen = ID_PE_POLYGON_SCHLIESSEN,
    kBefehlBearbeiten = ID_PE_BEARBEITEN,
    kBefehlKanteBearbeiten = ID_PE_KANTE_BEARBEITEN,
    kBefehlPunktSchieben = ID_PE_PUNKT_SCHIEBEN,
    kBefehlInnenwandNeu = ID_PE_INNENWAND_NEU,
    kBefehlParallel = ID_PE_PARALLEL,
    kBefehlKanteAnhaengen = ID_PE_KANTE_ANHAENGEN,
    kBefehlPunktEinfuegen = ID_PE_PUNKT_EINFUEGEN,
    kBefehlKanteLoeschen = ID_PE_KANTE_LOESCHEN,
    kBefehlVorherigeUebernehmen = ID_PE_VORHERIGE,
    kBefehlPunktWerte = ID_PE_PUNKT_WERTE,
    kBefehlWandhoehe = ID_PE_WANDHOEHE,
    kBefehlInnenwandAnhaengen = ID_PE_INNENWAND_ANHAENGEN,
    kBefehlInnenwandPunkte = ID_PE_INNENWAND_PUNKTE,
    kBefehlPolygonGrund = ID_PE_POLYGON_GRUND,
    kBefehlSeiteTeilen = ID_PE_SEITE_TEILEN,
    kBefehlInnenwandTeilen = ID_PE_INNENWAND_TEILEN
};
} // namespace polyedit

class CWZPolyEdit : public CWZBase
{
public:
    // Pick options: which elements the hover search finds.
    static constexpr int kEcken = 0x01;
    static constexpr int kKanten = 0x02;
    // Hover tolerances in pixels; a vertex beats an edge.
    static constexpr int kEckenPixel = 10;
    static constexpr int kKantenPixel = 20;

    CWZPolyEdit(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                int nPickOptionen);
    ~CWZPolyEdit() override;

    // The loaders: the sheet, the floor tool itself, the eaves drawing. Answers the new edge's index.
    int AddKante(const CPunkt& start, const CPunkt& ende, CObject* pObjekt);
    void RemoveAllObjekte() override;
    void EntferneMarkierung(PolyEditKante* pKante);
    // The next snap builds a magnet from the sheet's current geometry.
    void VerwirfMagnet();
    // The commands of the polygon context menus; false for a command the tool does not know, which
    // changes nothing and goes on to the sheet and the frame. While the operation a command started
    // waits for input, the status bar shows that command's text; idle, the tool's own.
    bool Befehl(UINT nBefehl);
    int OnCommand(UINT nId) override;

    int OnKeyDown(UINT nKey, UINT nRepeat, UINT nFlags) override;
    int GetContextMenu(const CPunkt2D& p, WORD& nMenuId) override;
    // Escape ends every operation without a message and never removes the tool.
    int OnEscape() override;
    void DrawSelection(CDC* pDC) override;
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

    // A point the sheet constructed (drawing coordinates), taken as if clicked.
    virtual void PunktEingabe(const CPunkt2D& welt);
    virtual int IsPunktEingabe() const;
    virtual void InitMagnet(BOOL bUrsprung, int nOption);

    void ZeichneGummiband(CDC* pDC) const;
    // The reference corners A-D of an inner-wall dialog, lettered on the sheet while it is open.
    void SetBezugspunkte(const std::vector<CPunkt>& ecken);
    void ZeichneBezugspunkte(CDC* pDC) const;
    const std::vector<CPunkt>& GetBezugspunkte() const { return m_Bezugspunkte; }

    // The side dialog's input (in and out): end point, reference point, start, angle reference,
    // the "Last wall" switch and, for a side that is edited, the build-up whose width it sets.
    struct SeitenEingabe
    {
        CPunkt ende;
        std::optional<CPunkt> referenz;
        CPunkt start;
        std::optional<PolyEditKante> winkelBezug;
        int nLetzteWand = 0;
        bool bBearbeiten = false;
        CSchichten* pAufbau = nullptr;
    };
    // The point dialog of a plane's outline: the point (in and out), the start it is measured from,
    // the plane's reference point and its turn and tilt.
    struct PunktEingabeWerte
    {
        UINT nVorlage = 0;
        CPunkt punkt;
        CPunkt start;
        CPunkt referenz;
        double dDrehwinkel = 0.0;
        double dKippwinkel = 0.0;
    };

    int GetModus() const { return m_nModus; }
    const PolyEditKante& GetAktuelleSeite() const { return m_AktuelleSeite; }
    int GetTreffer() const { return m_nTreffer; }
    const PolyEditKante* GetHoverKante() const { return m_pHoverKante; }
    const std::vector<std::unique_ptr<PolyEditKante>>& GetKanten() const { return m_Kanten; }
    const std::optional<CPunkt>& GetErsterPunkt() const { return m_ErsterPunkt; }
    const std::optional<CPunkt>& GetZweiterPunkt() const { return m_ZweiterPunkt; }
    void SetGrafikEingabe(int bGrafik) { m_bGrafikEingabe = bGrafik; }
    int IsGefangen() const { return m_bGefangen; }
    double GetBesterAbstand() const { return m_dBesterAbstand; }

protected:
    virtual UINT GetMenuPunkt() { return 0; }
    virtual UINT GetMenuKante() { return 0; }
    virtual int EigenerBefehl(UINT /*nBefehl*/) { return 0; }
    virtual void PunktAendern() {}
    virtual void Ausfuehren() {}
    // The chained side input goes on with the dialog always shown.
    virtual void RichtungsTaste();
    // While appending sides, the current one goes; 0 in other modes.
    virtual int Ruecktaste();
    // The offset of a new polygon's first point, typed by the user; 0 on Cancel. The dialogs are
    // virtual so that a test can answer them.
    virtual int NeuesPolygonDialog(CPunkt& punkt);
    virtual int SeitenDialog(SeitenEingabe& eingabe);
    // The side dialog's template.
    virtual UINT SeitenVorlage() const = 0;
    // The build-up whose width the dialog of a new side shows and takes; null where the kind keeps
    // none.
    virtual CSchichten* SeitenAufbau() { return nullptr; }
    // The distance of a parallel move (in and out).
    virtual int ParallelDialog(double& dAbstand);
    virtual int PunktDialog(PunktEingabeWerte& werte);
    // Whether the side dialog shows even for a snapped point.
    virtual bool DialogImmer() const { return false; }

    // The chained input of sides: the first side of a new polygon (mode 2), then each appended side
    // (mode 3), through the side dialog or, for a snapped point, without it. "Last wall" ends the side
    // at the polygon's first corner and the input.
    void ErsteSeite(bool bDialogImmer);
    void NaechsteSeite(bool bDialogImmer);
    // The kind makes the sides and answers the new one; nothing where it has no chained input.
    virtual std::optional<PolyEditKante> ErsteSeiteAnlegen(const CPunkt&, const CPunkt&)
    {
        return std::nullopt;
    }
    virtual std::optional<PolyEditKante> SeiteAnlegen(const CPunkt&, const CPunkt&) { return std::nullopt; }
    // Whether a side that happens to end at the first corner closes the polygon.
    virtual bool SchliesstAnErsterEcke() const { return false; }
    // "Edit..." by values: the hovered edge's end vertex in the mode, at once.
    void PunktWerteStarten(int nModus);
    // "Append ...": the chain goes on from the last edge of the hovered edge's polygon in the mode.
    void AnhaengenStarten(int nModus);
    // "Use previous": the current side's length turned by its interior angle, then Ausfuehren.
    void VorherigeUebernehmen();
    // Backspace while appending: the current side goes, the one before it becomes current, or the
    // first side's end is entered again.
    void RuecktasteAnhaengen();
    // A parallel move of the hovered edge to the first point; with bSeitenFlag the flag tells the
    // side (1 to the right).
    void ParallelAusfuehren(bool bSeitenFlag);
    // Whether the side dialog is skipped for the current point.
    bool DialogUeberspringen(bool bDialogImmer)
        const; // The hover search at a sheet point: the nearest vertex (within kEckenPixel) or else edge
    // (within kKantenPixel); a shared vertex is reported as the end of the edge arriving at it.
    virtual PolyEditKante* Finde(const CPunkt2D& blatt, CRefPointer<CGraphObj>& markierung);
    // Snaps a drawing point: the magnet's answer; for answers 1 to 3 the model point is set.
    int Fange(const CPunkt2D& welt, CPunkt& modell);

    // The message to the callback, busy meanwhile; 0 without a callback.
    int Sende(int nCode, PolyEditNachricht& nachricht);
    // A query about one edge: the answer's edges.
    std::vector<PolyEditKante> Frage(int nCode, const PolyEditKante& kante);
    // One edge in, one change code out.
    int SendeKante(int nCode, const PolyEditKante& kante, const CPunkt& punkt = CPunkt(), int nFlag = 1);

    // The sheet point of a model point, and the model point (depth 0) of a drawing point.
    CPunkt2D ZuBlatt(const CPunkt& modell) const;
    CPunkt2D ZuWelt(const CPunkt& modell) const;
    CPunkt ZuModell(const CPunkt2D& welt) const;
    // The pixels of a sheet length.
    double Pixel(double dBlattLaenge) const;

    // Back to idle: no points, no hovered edge.
    void Zuruecksetzen();
    void LoeschePunkte();
    // The feedback off and on around a change of the points.
    void FeedbackAus();
    void FeedbackAn();
    // The edge of the list with the same vertices as the given one; null when there is none.
    PolyEditKante* SucheKante(const CPunkt& start, const CPunkt& ende) const;
    // The signed distance of a drawing point from the hovered edge's line (positive on its left) and
    // the edge's unit left normal, in drawing coordinates.
    double ParallelAbstand(const CPunkt2D& welt, CPunkt2D& normale) const;

    std::vector<std::unique_ptr<PolyEditKante>> m_Kanten;
    int m_nModus = polyedit::kLeerlauf;
    int m_nTreffer = polyedit::kNichts;
    int m_nPickOptionen;
    double m_dBesterAbstand;
    CRefPointer<CMagnet> m_pMagnet;
    PolyEditKante* m_pHoverKante = nullptr;
    std::optional<CPunkt> m_ErsterPunkt;
    std::optional<CPunkt> m_ZweiterPunkt;
    std::vector<CPunkt> m_Bezugspunkte;
    // The side created or appended last; the chained input continues from its end.
    PolyEditKante m_AktuelleSeite;
    // The side dialog's three input choices, kept from one dialog to the next.
    std::array<int, 3> m_Eingabeart{2, 1, 1};
    int m_bGrafikEingabe = 0;
    int m_bGefangen = 0;
    // Whether the origin shows its marker; the eaves tool has none.
    bool m_bUrsprungsMarke = true;

private:
    bool BasisBefehl(UINT nBefehl);
    int Klick();
    // The prompt of the current mode, after every event that may have changed it.
    void ZeigeSchritt();
    // The step of a direction key in drawing units; false for other keys.
    static bool RichtungsSchritt(UINT nKey, CPunkt2D& schritt);
    bool m_bFeedback = false;
    // The command whose operation the current mode runs, and the text id the prompt shows.
    UINT m_nSchrittBefehl = 0;
    std::optional<UINT> m_nPromptText;
};
