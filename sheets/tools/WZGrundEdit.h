// CWZGrundEdit: the polygon edit tool of the wall sheet. The user enters ground plans side by side
// (with the side dialog, or without it where the point was snapped), appends, edits, inserts and
// splits sides, edits wall heights, places inner walls from a reference wall's corners A-D or by two
// points, and chains them. The tool builds no wall: the sheet does, through CGrundEditBlatt and the
// polygon messages, and reads the tool's wall values.
#pragma once

#include "sheets/tools/WZPolyEdit.h"

#include <array>

class CKante;
class CSchichten;

// The values of the last side or inner-wall dialog, or of the side under the cursor.
struct WandWerte
{
    // Inner walls: corner 0 = A .. 3 = D, and the start's distances along and across its face.
    int nBezugsecke = 0;
    double dLaengsabstand = 0.0;
    double dQuerabstand = 0.0;
    // "Last wall" of the side dialog, "Connect" of the inner-wall dialog.
    int nPruefwert = 0;
    double dReserviert = 0.0;
    double dLaenge = 0.0;
    // House sides: against the previous side; inner walls: against the reference line.
    double dInnenwinkel = 0.0;
    double dAbsoluterWinkel = 0.0;
    // 6 when an inner wall stands right of its reference line, else 5.
    int nSeitenCode = 5;
    int bInnenwand = 0;
};

// The three heights of the wall-height dialog; a changed flag for each.
struct WandHoehen
{
    double dWandhoehe = 0.0;
    double dDeckenOberkante = 0.0;
    double dDachWandAbstand = 0.0;
    std::array<bool, 3> geaendert{};
};

// What the wall sheet does for the tool. Each operation that creates or changes a wall answers it in
// the message's edges and rebuilds the sheet (which reloads the tool).
class CGrundEditBlatt
{
public:
    virtual ~CGrundEditBlatt() = default;

    virtual void NeuerHausgrund(PolyEditNachricht& nachricht, const CPunkt& start, const CPunkt& ende) = 0;
    virtual void HausseiteAnhaengen(PolyEditNachricht& nachricht, const PolyEditKante& aktuelle,
                                    const CPunkt& start, const CPunkt& ende) = 0;
    virtual void InnenwandNeu(PolyEditNachricht& nachricht, CObject* pBezugswand, const CPunkt& start,
                              const CPunkt& ende, int bRechts, int nBezugsart, int bVerbinden) = 0;
    virtual void InnenwandAnhaengen(PolyEditNachricht& nachricht, CObject* pVorherige, const CPunkt& start,
                                    const CPunkt& ende, int bRechts, int bVerbinden) = 0;
    virtual void InnenwandAendern(PolyEditNachricht& nachricht, CObject* pInnenwand, const CPunkt& start,
                                  const CPunkt& ende, int bRechts, int nBezugsart, int bVerbinden,
                                  const WandWerte& werte) = 0;
    // The wall values of a side or inner wall; false for an object that is no wall.
    virtual bool LeseWandWerte(CObject* pWand, WandWerte& werte) = 0;
    // The corners A-D of the wall an inner wall stands on.
    virtual std::vector<CPunkt> BezugsEcken(CObject* pInnenwand) = 0;
    virtual bool LeseWandhoehen(CObject* pWand, WandHoehen& hoehen) = 0;
    // Writes the changed heights, marks the wall changed and its storey's floors for recomputation.
    virtual void SchreibeWandhoehen(CObject* pWand, const WandHoehen& hoehen) = 0;
    // Whether an inner wall is continued by another of its linked walls.
    virtual bool IstFortgesetzt(CObject* pInnenwand) = 0;
    // The build-up new inner walls take; the inner-wall dialog sets its width or wall type. Null
    // where the sheet keeps none.
    virtual CSchichten* GetInnenwandAufbau() { return nullptr; }
    // The same for new house sides, whose width the side dialog sets.
    virtual CSchichten* GetAussenwandAufbau() { return nullptr; }
    // The build-up of a house side, whose width the side dialog shows and sets when the side is
    // edited; null for an object that is no house side.
    virtual CSchichten* GetSeitenAufbau(CObject* /*pSeite*/) { return nullptr; }
    virtual bool IsInnenwandModus() const = 0;
    // The sheet's "extended dialogue" option: the side dialog shows even for snapped points.
    virtual bool IsErweiterterDialog() const = 0;
    // Projects of several construction layers outside the roof ground use the wall-type templates.
    virtual bool MitWandtypen() const = 0;
};

class CWZGrundEdit : public CWZPolyEdit
{
public:
    static constexpr UINT kToolId = 33950;
    // Splits keep this much wall on either side (metres).
    static constexpr double kMindestTeil = 0.1;

    // The inner-wall dialog's input (in and out); the points are written on OK.
    struct InnenwandEingabe
    {
        enum Art
        {
            kNeu,
            kAnhaengen,
            kBearbeiten
        };
        Art eArt = kNeu;
        std::array<CPunkt, 4> ecken;
        CPunkt start;
        CPunkt ende;
        int nBezugsseite = 1;
        // 0 = A .. 3 = D.
        int nBezugsecke = 3;
        double dLaengs = 0.0;
        double dQuer = 0.0;
        double dLaenge = 1.0;
        double dWinkel = 0.0;
        int nVerbinden = 0;
    };

    CWZGrundEdit(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                 CGrundEditBlatt& wandBlatt);

    int OnUpdateCmdUI(CCmdUI* pCmdUI) override;
    void GetDialogWerte(WandWerte& werte) const { werte = m_WandWerte; }
    const WandWerte& GetWandWerte() const { return m_WandWerte; }
    // Length, absolute and interior angle of a side from start to end after the previous side.
    static void BerechneSeitenWerte(const CPunkt& start, const CPunkt& ende, const PolyEditKante* pVorherige,
                                    WandWerte& werte);
    // Dialog corner (0 = A .. 3 = D) to the sheet's reference kind, and back.
    static int EckeZuBezugsart(int nEcke);
    static int BezugsartZuEcke(int nBezugsart);

protected:
    UINT GetMenuKante() override;
    int EigenerBefehl(UINT nBefehl) override;
    void Ausfuehren() override;
    void RichtungsTaste() override;
    int Ruecktaste() override;

    // The dialogs, virtual so that a test can answer them; 1 on OK.
    UINT SeitenVorlage() const override;
    CSchichten* SeitenAufbau() override { return m_WandBlatt.GetAussenwandAufbau(); }
    std::optional<PolyEditKante> ErsteSeiteAnlegen(const CPunkt& start, const CPunkt& ende) override;
    std::optional<PolyEditKante> SeiteAnlegen(const CPunkt& start, const CPunkt& ende) override;
    bool DialogImmer() const override { return m_WandBlatt.IsErweiterterDialog(); }
    virtual int TeilenDialog(double& dAbstand);
    virtual int WandhoehenDialog(WandHoehen& hoehen);
    virtual int InnenwandDialog(InnenwandEingabe& eingabe);
    virtual int InnenwandKleinDialog(const CPunkt& start, CPunkt& ende, int& nVerbinden);
    virtual void Meldung(UINT nTextId);

private:
    void SeiteBearbeiten(const PolyEditKante& seite, const std::optional<PolyEditKante>& vorherige);
    void SeiteEinfuegen(const PolyEditKante& seite, const std::optional<PolyEditKante>& vorherige);
    void Wandhoehe(const PolyEditKante& seite, const std::optional<PolyEditKante>& vorherige);
    void Teilen(const PolyEditKante& seite);
    void InnenwandNeu(const PolyEditKante& bezug);
    void InnenwandAnhaengen(bool bDialogImmer);
    void InnenwandPunkte();
    void InnenwandPunkteKlein();
    void InnenwandBearbeiten(const PolyEditKante& wand);
    // The four corners A-D from the two faces a query answers.
    std::vector<CPunkt> Ecken(int nCode, const PolyEditKante& wand);
    // The chain goes on from the new wall's end, or ends ("Connect").
    void Weiter(const PolyEditNachricht& antwort, int nVerbinden);
    void Fertig();

    CGrundEditBlatt& m_WandBlatt;
    WandWerte m_WandWerte;
};
