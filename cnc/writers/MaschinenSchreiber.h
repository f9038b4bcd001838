// The writers of the supported machines, one class per machine, as far as the transfer base needs
// them: each knows its machine family and identity, prepares its output files and checks the output
// folder. The K1 family writes its machine files (HundeggerK1.h); the K2, K2 5-axis and Speedcut
// write them as the K1 does; the Burmek writers are in BurmekSPL.h. The other machines' files are
// not written yet: their writers make all the records but write none, and at the end tell the user
// that no machine file was written.
#pragma once

#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/writers/BurmekSPL.h"
#include "cnc/writers/HundeggerK1.h"

class CMaschinenSchreiber : public CMaschinenUebergabe
{
public:
    BOOL BearbeitungMoeglich(int nCode) override;
    // The output file in the output folder, the error file beside it: an output file that exists
    // is replaced only when the user agrees; an old error file goes.
    BOOL DateienOeffnen() override;
    void HolzlaufBeginnen() override {}
    void Schreiben() override {}
    // "Keine Fehler" into an error file the run did not make; then the user is told that no machine
    // file was written, and the answer is FALSE.
    BOOL Abschliessen() override;
    void NeuerHolzDatensatz() override {}
    void HolzAbschliessen() override {}

    // The machine as the menu names it.
    const char* GetMaschinenName() const { return m_lpszMaschine; }

protected:
    CMaschinenSchreiber(int nFamilie, const char* lpszMaschine);

private:
    // The machine file's name in the output folder.
    CString GetAusgabeName() const;

    const char* m_lpszMaschine;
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
    // inner edge, a three-face group of a floor between two facing walls: a free five-axis cut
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
};

class CHundegger_P10_Uebergabe : public CHundegger_K1_Uebergabe
{
public:
    CHundegger_P10_Uebergabe() : CHundegger_K1_Uebergabe(kFamilieP10, "Hundegger P10") {}
    BOOL IstP10() const override { return TRUE; }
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

class CMafellUebergabe : public CMaschinenSchreiber
{
public:
    CMafellUebergabe() : CMaschinenSchreiber(kFamilieMafell, "Mafell") {}
    BOOL IstMafell() const override { return TRUE; }
};

class CSchmidlerUebergabe : public CMaschinenSchreiber
{
public:
    CSchmidlerUebergabe() : CMaschinenSchreiber(kFamilieSchmidler, "Schmidler") {}
    BOOL IstSchmidler() const override { return TRUE; }
};
