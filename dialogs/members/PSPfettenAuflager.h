// CPSPfettenAuflager: the property sheet of a purlin or joist/bearer support, four pages: its type,
// its studs, its nogs and the head plate's cut. The sheet owns its pages and edits the support it
// is given, which outlives it: DoModal copies the support's values into the pages, and only OK
// copies them back. The studs and nogs pages take what was typed when they are left and keep the
// user on the page while a number is negative (AuflagerWerteGueltig, one test for leaving and OK).
#pragma once

#include "dialogs/controls/BildVorschau.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/settings/PropTamrol.h"
#include "values/Double.h"
#include "values/Int.h"

#include <array>

class CPfettenAuflager;

// Whether the counts and lengths can be taken: none negative.
bool AuflagerWerteGueltig(const Int& anzahl, const Double& staerke, const Double& breite);

class CPPPfettenAuflagerArt : public CPropTamrol
{
public:
    // The pictures of the purlin support's types, or of the joist/bearer support's.
    explicit CPPPfettenAuflagerArt(int nModus);
    BOOL OnInitDialog() override;
    // The picture of each type, in the order of the types.
    const std::array<CBildVorschau, 6>& GetBilder() const { return m_Bilder; }

    int m_nTyp = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nModus;
    std::array<CBildVorschau, 6> m_Bilder;
};

class CPPPfettenAuflagerPfosten : public CPropTamrol
{
public:
    // The joist/bearer support's page has a help context (as have the others).
    explicit CPPPfettenAuflagerPfosten(int nModus);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    int m_nLage = 0;
    Int m_Anzahl;
    // "Stud strength:" and "Stud width:".
    Double m_Breite;
    Double m_Ueberstand;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CIntEdit m_AnzahlEdit;
    CDblEdit m_BreiteEdit;
    CDblEdit m_UeberstandEdit;
};

class CPPPfettenAuflagerRiegel : public CPropTamrol
{
public:
    explicit CPPPfettenAuflagerRiegel(int nModus);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    Int m_Anzahl;
    Double m_Staerke;

private:
    CIntEdit m_AnzahlEdit;
    CDblEdit m_StaerkeEdit;
};

class CPPPfettenAuflagerRaehm : public CPropTamrol
{
public:
    explicit CPPPfettenAuflagerRaehm(int nModus);

    int m_nSchnitt = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CPSPfettenAuflager : public CPropertySheet
{
public:
    CPSPfettenAuflager(CPfettenAuflager& auflager, CWnd* pParent = nullptr);

    // The support's values into the pages; on OK (IDOK) back into the support, the type and the
    // head plate's cut as set by the program.
    INT_PTR DoModal() override;

    CPPPfettenAuflagerArt& GetArtSeite() { return m_Art; }
    CPPPfettenAuflagerPfosten& GetPfostenSeite() { return m_Pfosten; }
    CPPPfettenAuflagerRiegel& GetRiegelSeite() { return m_Riegel; }
    CPPPfettenAuflagerRaehm& GetRaehmSeite() { return m_Raehm; }

private:
    void Uebernimm();
    void GibZurueck();

    CPfettenAuflager& m_Auflager;
    CPPPfettenAuflagerArt m_Art;
    CPPPfettenAuflagerPfosten m_Pfosten;
    CPPPfettenAuflagerRiegel m_Riegel;
    CPPPfettenAuflagerRaehm m_Raehm;
};
