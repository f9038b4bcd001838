// The construction drawings of single parts that the drawings sheet shows: rafter and roof-plane
// profiles, hip and valley views, dormer profiles, the purlin plan, the single member in 2D and 3D,
// cleat details, round timbers, strut trestles, head plates and the sill plan. Each is a class of
// its own with its run-time class, version word and copy, so that the sheet, a layout page and a
// saved project keep its kind; each keeps the switches the sheet sets. Until the member and
// profile drawings are built, every one draws its subjects as they are: its members, dormers,
// trestles' members and carrier planes.
#pragma once

#include "core/RefPointer.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "drawings/legend/ZeichnungLegende.h"

class CStrebenBock;

// What every kind declares, as TAM_BAUTEILZEICHNUNG_IMPL defines it: its run-time class, stored form
// and copy. It opens the class's public part.
#define TAM_BAUTEILZEICHNUNG_ART(name)                                                                       \
    DECLARE_SERIAL(name)                                                                                     \
public:                                                                                                      \
    void Serialize(CArchive& ar) override;                                                                   \
    CArbeitsZeichnung* Clone() const override;

// The kinds that add nothing but their class.
#define TAM_BAUTEILZEICHNUNG(name, base)                                                                     \
    class name : public base                                                                                 \
    {                                                                                                        \
        TAM_BAUTEILZEICHNUNG_ART(name)                                                                       \
    };                                                                                                       \
    DECLARE_RUNTIME_CLASS_OF(name)

// The base of these drawings: the subjects drawn, its version word. Every kind stores the drawing,
// then version word 1; another version is a bad schema.
class CZeichnungBauteil : public CArbeitsZeichnung_mit_Serialize
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungBauteil)
    // The subjects: each member, dormer and carrier plane, and the members of each trestle.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // Whether the drawing holds a model object to draw.
    BOOL HatModellObjekt() const;
    // What a copy takes over beyond the subject lists: the kinds' switches.
    virtual void UebernimmEinstellungen(const CZeichnungBauteil&) {}
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungBauteil)

// The single-member drawings: their neighbouring members and neighbouring planes can be shown.
class CZeichnungEinzelstab : public CZeichnungBauteil
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungEinzelstab)
    void UebernimmEinstellungen(const CZeichnungBauteil& quelle) override;
    BOOL m_bNachbarHoelzer = FALSE;
    BOOL m_bNachbarFlaechen = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungEinzelstab)

// The dormer profiles: they draw the dormer's own body.
class CZeichnungGaupe : public CZeichnungBauteil
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungGaupe)
    BOOL IsGaupenZeichnung() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungGaupe)

// The head plate of a member, seen from the kind's side (5 or 6).
class CZeichnungE2D_Kopfplatte : public CZeichnungBauteil
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungE2D_Kopfplatte)
    explicit CZeichnungE2D_Kopfplatte(int nArt = 5) : m_nArt(nArt) {}
    int GetArt() const { return m_nArt; }
    void UebernimmEinstellungen(const CZeichnungBauteil& quelle) override;

private:
    int m_nArt;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungE2D_Kopfplatte)

// A strut trestle; the second drawing of the pair shows its second view.
class CZeichnungBockP : public CZeichnungBauteil
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungBockP)
    void UebernimmEinstellungen(const CZeichnungBauteil& quelle) override;
    BOOL m_bZweiteAnsicht = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungBockP)

// The sill plan of a storey, with machine numbers or plain measures.
class CZeichnungSchwellenplan : public CZeichnungBauteil
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungSchwellenplan)
    // The storey becomes the drawing's only subject.
    void Fuelle(CGeschoss* pGeschoss);
    void UebernimmEinstellungen(const CZeichnungBauteil& quelle) override;
    BOOL m_bMaschine = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungSchwellenplan)

// The legend of a strut trestle.
class CZeichnungStrebenbockLegende : public CZeichnungLegende
{
    TAM_BAUTEILZEICHNUNG_ART(CZeichnungStrebenbockLegende)
    void SetStrebenBock(CStrebenBock* pBock) { m_pBock = pBock; }
    CStrebenBock* GetStrebenBock() const { return m_pBock; }

private:
    CPtr<CStrebenBock> m_pBock;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungStrebenbockLegende)

// The plan icon beside a strut trestle.
TAM_BAUTEILZEICHNUNG(CZeichnungBockIcon, CZeichnung3DDraufIcon)

TAM_BAUTEILZEICHNUNG(CZeichnung3DProfil, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungDoppelProfil, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnung3DProfilKerve, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungDFProfil, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungGratSeite, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungGratDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungGratQuerschnitt, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungKehlbohleDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungKehlbohleQuerschnitt, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungKehlbohleKopfLinks, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungKehlbohleKopfRechts, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungGaupeFirst, CZeichnungGaupe)
TAM_BAUTEILZEICHNUNG(CZeichnungGaupeSchlepp, CZeichnungGaupe)
TAM_BAUTEILZEICHNUNG(CZeichnungE2D_Vorderansicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE2D_Draufsicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE2D_Querschnitt, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE2D_Hinteransicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE2D_Druntersicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE3D_Vorderansicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE3D_Draufsicht, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungE3D_Querschnitt, CZeichnungEinzelstab)
TAM_BAUTEILZEICHNUNG(CZeichnungPfettenplan, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungKaempfer, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungRundBohleDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungRundBohleQuer, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungRundSparrenDrauf, CZeichnungBauteil)
TAM_BAUTEILZEICHNUNG(CZeichnungRundSparrenQuer, CZeichnungBauteil)

#undef TAM_BAUTEILZEICHNUNG
#undef TAM_BAUTEILZEICHNUNG_ART
