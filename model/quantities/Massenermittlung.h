// CMassenermittlung: the quantity take-off, which measures the open project for a carpenter's
// offer. The program keeps one (GetMassenermittlung), made at the first request and kept until the
// program ends, with the catalogue of quantity entries, their titles and headings and the user's
// texts of mexText.dat; its entries keep their choice, numbers, user texts and computed flags for as
// long as the program runs. The quantity list sheet and the HWS export make short-lived ones that
// run only the compute pass and read its totals (SMassenSummen) for the fixed quantity list.
//
// Measuring walks the members of the object store. "Timber" leaves out round timber and members of
// material code 2; a member's pieces are the parts of its body (CHolz::GetKoerperGeometrie), each
// with its length L, width B and height H (CHolz::GetAbmessungen); a member without a body counts
// nothing.
// Every measuring operation clears its results first.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/query/QueryExpression.h"
#include "geometry/areas/Flaeche.h"
#include "model/members/Hobeln.h"
#include "model/quantities/MEXUmgebung.h"
#include "model/quantities/MassenSummen.h"

#include <memory>
#include <vector>

class CDachflaechenInfo;
class CHolz;
class CHolzMultiPlane;
class CMEXEintrag;
class CTraegerFlaeche;

class CMassenermittlung : public CMEXUmgebung
{
public:
    // The text of the compute pass's progress ("Massenermittlung").
    static const char* const kFortschrittsText;
    // The progress range of the compute pass: two steps, the auxiliaries, then 18 measures.
    static constexpr int kSchritte = 20;

    // A take-off without entries, every total 0 (the short-lived form).
    CMassenermittlung();
    ~CMassenermittlung() override;
    CMassenermittlung(const CMassenermittlung&) = delete;
    CMassenermittlung& operator=(const CMassenermittlung&) = delete;

    CMassenermittlung* GetMassenermittlung() override { return this; }

    // ---- Catalogue ----
    // The 201 catalogue entries with their steel-list indices, the numbered titles, one heading
    // per group and the user's texts of the file at textDatei (none for an empty path).
    void ErzeugeEintraege(const CString& textDatei);
    // The catalogue part alone: the 201 entries and the steel-list indices.
    void ErzeugeKatalog();
    // The numbered titles (one more than there are groups) and a heading per group but the texts'.
    void ErzeugeUeberschriften();
    // A free text of the text group: the heading line (IDS_MEX_UEBERSCHRIFT), a blank and the text,
    // key "0:".
    CMEXEintrag& NeuerText(const CString& text);

    // ---- User texts (mexText.dat) ----
    // Merges the records of the file: a key (group word, blank, catalogue text), a line feed and a
    // user text gives the first entry of that key the user text; a record without line feed is a
    // free text ("Text Scaffolding") made unless a text entry of that group and text exists. A file
    // that cannot be opened or holds no record changes nothing; a damaged one (a length above 255,
    // a count or a record beyond the file's end) is refused whole with a CFileException, the
    // catalogue unchanged.
    void LeseTexte(const CString& pfad);
    // Writes the text entries (key "0:") and every entry with a user text, in catalogue order. A
    // record above 255 bytes is refused with a CFileException before the file is touched.
    void SchreibeTexte(const CString& pfad) const;
    // The record of an entry in mexText.dat, empty for an entry the file does not keep.
    static CString TextSatz(const CMEXEintrag& eintrag);
    // Whether a record of that text fits the file's 255-byte limit.
    static bool PasstInTextDatei(const CString& satz);

    // ---- Computing ----
    // The compute pass: every total of GetSummen, with its progress.
    void Berechne();
    // The entries with a number that are not computed yet, in order, each with its progress step;
    // anzahl is the progress range (the number of chosen entries).
    void BerechneEintraege(int anzahl);
    // The planing calculator and the roof-plane information for one computation; they go again at
    // its end (BeendeHilfsobjekte), and with the take-off.
    void ErzeugeHilfsobjekte();
    void BeendeHilfsobjekte();

    // ---- Measuring operations ----
    void MesseHolz(double& volumen, double& laenge);
    void MesseSchifter(int& anzahl, double& laenge);
    void MesseGratsparren(double& laenge);
    void MesseFachwerk(double& laenge);
    void MesseGaupen(int anzahl[SMassenSummen::kGaupenArten], double laenge[SMassenSummen::kGaupenArten],
                     double volumen[SMassenSummen::kGaupenArten]);
    void MesseStellbretter(int& anzahl, double& laenge);
    // The boarded roof areas summed, 0 without roof-plane information.
    void MesseDachflaeche(double& flaeche);
    void MesseHobeln(double& laenge);
    void ZaehleBetonanker(int& anzahl);
    // The placed rafter-purlin anchor parts; only while there is none, the estimate from the
    // rafters each wall plate carries.
    void ZaehlePfettenanker(int& gesetzt, int& geschaetzt);
    void ZaehleSparrenkoepfe(int& anzahl);
    void ZaehleGratsparrenkoepfe(int& anzahl);
    void ZaehlePfettenkoepfe(int& anzahl);
    // The visible heads of the member, 0 to 2: its least box corner, with beideEnden 1 also its
    // greatest, each counting when it lies in an overhang area of the member's carrier planes, or
    // outside a plane's own area and not within (or above) its neighbours'.
    int ZaehleKoepfe(CHolz& holz, int beideEnden);
    // art 2: every purlin each rafter touches; art 1: only rafters planed over their whole length.
    void ZaehleSparrennaegel(int& anzahl, int art);
    void ZaehleBalkenschuhe(int anzahl[SMassenSummen::kBalkenschuhTypen]);
    // The bolts of the double ties' drillings by exact length, sorted by it.
    void SammleBolzen(CBolzenSaetze& bolzen);
    // The wind-brace straps by cross-section key ("50 * 3" in millimetres); einzeln 1 gives every
    // strap a line of its own.
    void SammleRispenbaender(CMEEintragArray& zeilen, int einzeln);

    // ---- The rules of the measures, on their numbers ----
    // Concrete anchors on a wall plate of that length at that spacing: L / A + 1, at least 2; a
    // spacing not above 0 gives 2.
    static int BetonankerFuerLaenge(double laenge, double abstand);
    // Estimated purlin anchors of a wall plate that carries that many rafters, one every
    // sparrenProAnker (taken as 1 below 2).
    static int PfettenankerFuerSparren(int sparren, int sparrenProAnker);
    // One more bolt of that length: the record of exactly that length counts on, else a new one.
    static void AddBolzen(CBolzenSaetze& bolzen, double laenge);
    static void SortiereBolzen(CBolzenSaetze& bolzen);
    // The strap key "%ld * %ld" of the two extents in whole millimetres, truncated.
    static CString RispenbandSchluessel(double dy, double dz);

    // ---- Query builders, shared with the entry kinds ----
    // Members whose position lies on a wall carrier plane or a layer plane of a wall, or on a
    // trimmer in one.
    static CQueryExpressionPTR QueryWand();
    // The same for joist-layer carrier planes.
    static CQueryExpressionPTR QueryBalkenlage();
    // Round rafters and logs.
    static CQueryExpressionPTR QueryRundholz();
    // Members whose cross-section has material code 2.
    static CQueryExpressionPTR QueryWerkstoff2();
    // Members that are neither round timber nor of material code 2.
    static CQueryExpressionPTR QueryBauholz();

    // ---- What the entries, the dialog and the lists read ----
    const SMassenSummen& GetSummen() const { return m_Summen; }
    const CMEEintragArray& GetRispenbaender() const { return m_Rispenbaender; }
    // The roof-plane information and the planing calculator while a computation runs, else null.
    const CDachflaechenInfo* GetDachflaechenInfo() const { return m_pDachflaechenInfo.get(); }
    CHobeln* GetHobeln() const;
    // The boarded roof areas of the roof-plane information.
    const CRefObjectArray<CFlaeche>& GetDachflaechen() const { return m_Dachflaechen; }
    // The entries in catalogue order, then titles, headings and free texts; owned.
    std::vector<std::unique_ptr<CMEXEintrag>>& GetEintraege() { return m_Eintraege; }
    const std::vector<std::unique_ptr<CMEXEintrag>>& GetEintraege() const { return m_Eintraege; }
    // Indices into the entries of those the steel-part list shows.
    const std::vector<int>& GetStahlliste() const { return m_Stahlliste; }
    const std::vector<int>& GetStahlstaebe() const { return m_Stahlstaebe; }
    // The unit names by unit index, set by the dialog for the entries' lines.
    CStringArray& GetEinheiten() { return m_Einheiten; }

    // Set by the HWS export before the fixed list is produced.
    int m_HWSModus = 0;

private:
    // Appends the entry to the catalogue, made from its text id; answers it.
    CMEXEintrag& Katalog(std::unique_ptr<CMEXEintrag> eintrag, unsigned textId, int bereich, int variante,
                         int aufteilung);
    // A text entry of the line, key "0:", appended.
    CMEXEintrag& NeuerEintrag(const CString& zeile);
    // One progress step of the compute pass.
    void Schritt();
    // The planed length of the member's body or piece by the planing calculator (0 without one).
    double Hobellaenge(const CHolz& holz, CHolzMultiPlane& koerper);

    SMassenSummen m_Summen;
    CMEEintragArray m_Rispenbaender;
    CRefPointer<CHobeln> m_pHobeln;
    std::unique_ptr<CDachflaechenInfo> m_pDachflaechenInfo;
    CRefObjectArray<CFlaeche> m_Dachflaechen{1};
    CRefObjectArray<CFlaeche> m_Ueberstandsflaechen{1};
    // The carrier plane of each overhang area, at the same index less the array's base.
    std::vector<CTraegerFlaeche*> m_UeberstandsTraeger;
    std::vector<int> m_Stahlstaebe;
    std::vector<int> m_Stahlliste;
    std::vector<std::unique_ptr<CMEXEintrag>> m_Eintraege;
    CStringArray m_Einheiten;
    int m_Schritt = 0;
};

// The program's take-off, made with its catalogue and the user's texts at the first call.
CMassenermittlung& GetMassenermittlung();
// Deletes the program's take-off; the application calls it when it exits.
void LoescheMassenermittlung();
