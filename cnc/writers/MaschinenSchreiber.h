// The writers of the supported machines, one class per machine, as far as the transfer base needs
// them: each knows its machine family and identity, prepares its output files and checks the output
// folder. The K1 family writes its machine files (HundeggerK1.h); the K2, K2 5-axis and Speedcut
// write them as the K1 does. The Mafell (MafellUebergabe.h), the Burmek SPL160 and SPL270
// (BurmekSPL.h) and the Schmidler and Integra 3000 (SchmidlerUebergabe.h) write theirs, named by the
// project.
#pragma once

#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/writers/HundeggerK1.h"
#include "cnc/writers/MaschinenStueck.h"

#include <vector>

// The writers whose machine file the project's title names: "<stem><ending>" in the data folder,
// the report "<stem>.TXT" beside it unless the writer names it otherwise.
class CMaschinenSchreiber : public CMaschinenUebergabe
{
public:
    BOOL BearbeitungMoeglich(int nCode) override;
    // The output file and the report in the data folder: a title that names no file is told and
    // refused; an output file that exists is replaced only when the user agrees (11009 with the
    // stem); an old report goes.
    BOOL DateienOeffnen() override;
    void HolzlaufBeginnen() override {}
    void Schreiben() override {}
    // "No errors" into an error file the run did not make; then the user is told that no machine
    // file was written, and the answer is FALSE.
    BOOL Abschliessen() override;
    void NeuerHolzDatensatz() override {}
    void HolzAbschliessen() override {}

    // The machine as the menu names it.
    const char* GetMaschinenName() const { return m_lpszMaschine; }
    // The stem of this run's files (set by DateienOeffnen).
    const CString& GetDateistamm() const { return m_strStamm; }

protected:
    CMaschinenSchreiber(int nFamilie, const char* lpszMaschine, const char* lpszEndung);

    // The stem of the files from the project's title, the output and the report named by it; a title
    // that names no file is told and FALSE.
    BOOL BenenneDateien();
    // The user's answer to 11009 (with the stem) whether the output there may be overwritten.
    BOOL DarfUeberschreiben() const;
    // The stem of the files from the project's title: the whole title.
    virtual CString Dateistamm(const CString& titel) const { return titel; }
    // The report's name in the data folder.
    virtual CString Berichtname(const CString& stamm) const { return stamm + ".TXT"; }

    // What the piece of a member's body part is called in the file: the member's name, "/" and the
    // part when its body has several; its first 8 characters dropped when the member lies in the
    // current storey and the name is longer; the member's kind text appended.
    static CString Bauteiltext(const CHolz& holz, int nTeil, int nTeile);
    // Whether a value fits a field of the width written with a sign ("%+0…d") or without one
    // ("%0…d", a minus taking a place); else a report line naming the member, and FALSE.
    BOOL PasstInFeld(const CHolz& holz, long long nWert, int nBreite, bool bVorzeichen);

private:
    const char* m_lpszMaschine;
    const char* m_lpszEndung;
    CString m_strStamm;
};

// A writer of title-named files with one piece record of TStueck per transferred body part.
template <class TStueck> class TStueckSchreiber : public CMaschinenSchreiber
{
public:
    // The width and height of a piece turned by a quarter turn into its record; 1.
    int HolzWerteSpeichern() override
    {
        if (!m_Stuecke.empty())
        {
            m_Stuecke.back().m_dBreite = m_dBreite;
            m_Stuecke.back().m_dHoehe = m_dHoehe;
        }
        return 1;
    }
    void NeuerHolzDatensatz() override { NeuesHolz(); }

    // A new piece of the current member and body part: count 1, the extents of the transfer state.
    void NeuesHolz() { m_Stuecke.push_back(NeuesStueck<TStueck>()); }
    // A line at the end of the last piece.
    void NeueDaten(const typename TStueck::Daten& daten)
    {
        if (!m_Stuecke.empty())
            m_Stuecke.back().m_Daten.push_back(daten);
    }
    std::vector<TStueck>& GetStuecke() { return m_Stuecke; }

protected:
    using CMaschinenSchreiber::CMaschinenSchreiber;

    std::vector<TStueck> m_Stuecke;
};

class CHundegger_K2_Uebergabe : public CHundegger_K1_Uebergabe
{
public:
    CHundegger_K2_Uebergabe() : CHundegger_K1_Uebergabe(kFamilieK1, "Hundegger K2") {}
    BOOL IstK2() const override { return TRUE; }

protected:
    using CHundegger_K1_Uebergabe::CHundegger_K1_Uebergabe;
};

class CHundegger_K2_5Achser_Uebergabe : public CHundegger_K2_Uebergabe
{
public:
    CHundegger_K2_5Achser_Uebergabe() : CHundegger_K2_Uebergabe(kFamilieK1, "Hundegger K2 5-axis") {}
    BOOL IstK2_5Achser() const override { return TRUE; }

    // The five-axis head saws at any angle (FuenfAchsSchreiber.cpp). A two-face group with one
    // common edge, a three-face group of a floor between two facing walls: a free five-axis cut
    // (code 52). A tenon: its five-axis record (21). A dovetail on an end face oblique both ways:
    // its five-axis record (46) in every state.
    BOOL SchnittErkennenMaschine(CESchnittArr& gruppe) override;
    BOOL FreienSchnittErkennen(CESchnittArr& gruppe) override;
    BOOL ZapfenUmwandeln(CBaseBearbeitung& bearbeitung) override;
    BOOL Schwalbe5AchsenUmwandeln(CBaseBearbeitung& bearbeitung) override;
};

class CSpeedcut_Uebergabe : public CHundegger_K2_Uebergabe
{
public:
    CSpeedcut_Uebergabe() : CHundegger_K2_Uebergabe(kFamilieK1, "Hundegger SC1") {}
    BOOL IstK2() const override { return FALSE; }
    BOOL IstSpeedcut() const override { return TRUE; }
    // The machine file goes into the folder BVN of the interface folder (made when missing), not
    // into the data folder; "SC <file>" is started when the settings ask for it.
    BOOL Abschliessen() override;
};

class CHundegger_P10_Uebergabe : public CHundegger_K1_Uebergabe
{
public:
    CHundegger_P10_Uebergabe() : CHundegger_K1_Uebergabe(kFamilieP10, "Hundegger P10") {}
    BOOL IstP10() const override { return TRUE; }
    // The conversion file converted into the machine data file HUNDEGGR.DAT (P10Konverter.h),
    // which is put in its place in the data folder as "Dateiname" in one step (a P8's split into a
    // file per 99 members, the letter before ".BV" counting up); then WEKP.EXE is started, or
    // HH.BAT, which as a batch file is not run. FALSE, told, when the conversion file cannot be
    // read or converted, "Dateiname" is not one name of the data folder (11007) or a file cannot
    // be written: nothing is started then.
    BOOL Abschliessen() override;
    // Saw grooves (HundeggerSaegeNut.cpp): none for the whole face; at each point a 100 mm groove
    // centred on the cut line, flag 0, counted 1 when the face's normal does not point back along
    // the member, its depth measured along the tilted blade; taken when the middle of its two
    // points lies inside the member or less than 0.1 mm outside the side after its own.
    std::unique_ptr<CMaschinenSaegeNut> ErzeugeSaegeNut(const CPunkt&, int, const CPunkt&, const CEbene&,
                                                        CObjKante*, CHolzFlaeche*) override
    {
        return nullptr;
    }
    void BerechneSaegeNut(int& nAnzahl, BYTE& nFlag, double& dTiefe, double& dWinkel, CPunkt& p1,
                          CPunkt& p2) override;
    BOOL AkzeptiereSaegeNut(int nSeite, int nAnzahl, BYTE nFlag, double dTiefe, double dWinkel,
                            const CPunkt& p1, const CPunkt& p2) override;

protected:
    using CHundegger_K1_Uebergabe::CHundegger_K1_Uebergabe;
};

class CHundegger_P8_Uebergabe : public CHundegger_P10_Uebergabe
{
public:
    CHundegger_P8_Uebergabe() : CHundegger_P10_Uebergabe(kFamilieP10, "Hundegger P8") {}
    BOOL IstP8() const override { return TRUE; }
};
