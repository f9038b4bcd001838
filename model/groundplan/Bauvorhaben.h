// CBauvorhaben: the project record, the root of one project. It holds the storeys and the
// height-section storeys, the building's wall faces, the firm's and the customer's address, the
// construction mode, the version texts of the programs that made and last saved the project and
// the project's description. It writes itself into the project file and reads every older version.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/lists/TransferAdresse.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"
#include "values/target/DialogTarget.h"

#include <array>

class CBoden;
class CGeschoss;
class CHausGrund;
class CWand;
class CWandFlaeche;

class CBauvorhaben : public CDialogTarget
{
    DECLARE_SERIAL(CBauvorhaben)
public:
    // The version of the project record this program writes.
    static constexpr WORD kDatenVersion = 21;
    // The version text of this program, which a new project and every save record.
    static constexpr const char* kVersionsText = "Tamrol\nVersion 20.1.512 ";
    // The program's version alone, as title blocks and the drawing labelling show it.
    static constexpr const char* kProgrammVersion = "Version 20.1.512 ";
    // The construction modes: not chosen, one construction layer, several layers.
    enum Konstruktionsart
    {
        kNichtGewaehlt = 0,
        kEineSchicht = 1,
        kMehrereSchichten = 2
    };
    // The description texts in their stored order: texts 1 to 5, 6 (stored apart), 7 to 10 (the
    // last the free customer text) and 11.
    static constexpr int kBeschreibungen = 11;
    // What the project description (Edit > Project Info) keeps in them; text 10 is the free
    // customer text. The drawing labelling keeps the drawing's type in text 9 and the scale it was
    // last printed at in text 11.
    enum Beschreibung
    {
        kText = 0,
        kProjektInfo = 1,
        kErstelltAm = 2,
        kErstelltVon = 3,
        kGeaendertAm = 4,
        kGeaendertVon = 5,
        kTermin = 6,
        kDatei = 7,
        kTyp = 8,
        kKundenText = 9,
        kMassstab = 10
    };

    // With nModus 1 a new project: the firm's address from the application profile, both
    // addresses in use, the project name from the store.
    explicit CBauvorhaben(int nModus = 0);
    // The copy that the wall sheet works on: mode, addresses, version texts and copies of the storeys.
    CBauvorhaben(const CBauvorhaben& quelle);
    ~CBauvorhaben() override;
    CBauvorhaben& operator=(const CBauvorhaben&) = delete;

    // Stored in version 21; versions 1 to 21 are read.
    void Serialize(CArchive& ar) override;
    void CreateValueMap() override;

    // ----- Storeys
    // The first storey with the roof-ground flag.
    CGeschoss* GetDachgrundGeschoss() const;
    // The storeys, with bMitSchnitten followed by the height-section storeys; the array's count.
    int GetGeschosse(CRefObjectArray<CGeschoss>& geschosse, BOOL bMitSchnitten) const;
    int GetHoehenschnittGeschosse(CRefObjectArray<CGeschoss>& geschosse) const;
    BOOL IsHoehenschnittGeschoss(const CGeschoss* pGeschoss) const;
    // The first storey of that name, else the first height-section storey of it.
    CGeschoss* FindeGeschoss(const CString& name) const;
    CGeschoss* NeuesGeschoss(const CString& name, double dUntereHoehe, double dDeckenstaerke, double dWandhoehe,
                             double dInnenwandhoehe);
    void NeuesHoehenschnittGeschoss(const CString& name, double dUntereHoehe, double dDeckenstaerke,
                                    double dWandhoehe, double dInnenwandhoehe, const CObjKanteArray& kanten);
    void EntferneGeschoss(CGeschoss* pGeschoss);
    // A storey of another project joins this one; its walls draw new serial numbers.
    void UebernehmeGeschoss(CGeschoss* pGeschoss);
    // The truss storey, appended when missing and bErzeugen is set.
    CGeschoss* GetBinderGeschoss(BOOL bErzeugen);

    // ----- Walls and floors of all storeys (last first); the array's count
    int GetHausseiten(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bSchnitte) const;
    int GetInnenwaende(CRefObjectArray<CWand>& waende) const;
    int GetAlleWaende(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bSchnitte) const;
    // Defined with the floors (model/floors/BauvorhabenBoeden.cpp).
    // Without bAlle the roof-ground storey's floors are left out; the height sections' come last.
    int GetBoeden(CRefObjectArray<CBoden>& boeden, BOOL bAlle, BOOL bArt0, BOOL bArt1, BOOL bArt2) const;
    // Whether a storey or a height-section storey holds a floor of any kind.
    BOOL HatBoeden() const;
    // The wall of that serial number.
    CWand* FindeWand(int nNummer) const;
    // The side's running position in its storey; 0 without ground plan or storey.
    int GetWandNummer(const CWand* pSeite) const;
    // With bAlle: height-section storeys, ground plans and floors; without: the ground plans and
    // floors of every storey but the roof ground. Whether the project has content.
    int GetAnzahlObjekte(BOOL bAlle) const;
    void EntferneLeereHausseiten();
    // Some storey has a ground plan; the sides of length 0 go first.
    BOOL IsValid();
    // After reading a project of versions 1 to 7: the sub-sides of the roof-ground sides become
    // inner walls standing against the walls they stood against, and the old roof body goes.
    // Answers whether there was anything to convert.
    BOOL KonvertiereAlteTeilwaende();
    // For multi-layer projects written before version 18: every house side re-expresses the
    // placement of its inner walls from its finished faces (CWand::UebertrageBezug).
    void UebertrageBezugAlterInnenwaende();
    // Moves every CAD element that the storeys keep in their own lists into the project store;
    // afterwards no storey keeps one.
    void UebernimmCadObjekte() const;
    // The storey with the smallest lower height that has a side whose layer 0 is not solid.
    CGeschoss* UnterstesHolzGeschoss() const;

    // ----- Addresses and texts
    // Text 2042, a colon, and the customer address's lines shown, or the free text's first line.
    void GetKundenText(CString& text) const;
    // The firm's address back into the application profile.
    void SchreibeFirmenAdresse() const;
    int GetKonstruktionsart() const { return m_Konstruktionsart.m_Value; }

    // The passes after loading: over the storeys and ground plans of a valid root, and once over
    // the storeys at the end of an open. Their work comes with the later parts of the ground plan.
    virtual void PruefeKonsistenz() {}
    virtual void GeschosseNachLaden() {}

    // The version text of the program that made the project ("-" when it is older than version
    // 20) and of the one that saved it last.
    CString m_strErstellVersion;
    CString m_strSpeicherVersion;
    // The record's version as last read; kDatenVersion for a new project.
    WORD m_nDatenVersion = kDatenVersion;
    Int m_Konstruktionsart;
    // The post connection of timber-frame walls: 2 mills the posts into their sills. Not stored yet:
    // the project data take it into the record.
    Int m_PfostenAnschluss;
    // The project file's name without folder and extension.
    CString m_strDateiName;
    std::array<CString, kBeschreibungen> m_Beschreibung;
    CTransferAdresse m_FirmenAdresse;
    LONG m_bFirmenAdresse = 0;
    CTransferAdresse m_KundenAdresse;
    LONG m_bKundenAdresse = 0;
    Double m_UrsprungX;
    Double m_UrsprungY;
    Double m_Zahl;
    Winkel m_Winkel;
    // While not 0 the roof body counts as missing.
    LONG m_nDachFlag = 0;
    WORD m_nWert8 = 0;
    // The application's value carried from save to load.
    LONG m_nAnwendungsWert = 0;
    // The page of the arrangement of construction drawings that the layout sheet shows, 1 to 6;
    // 0 counts as 1 (GetZVSeite). Stored as the project keeps it.
    LONG m_nZVSeite = 0;
    // Set after reading a project of version 1 to 7 until its conversion.
    BOOL m_bKonvertieren = FALSE;
    BOOL m_bKopie = FALSE;
    // The version text the drawing labelling wrote last (not stored).
    CString m_strVersion;

private:
    void ReadVersion(CArchive& ar, WORD wVersion, CRefObjectArray<CHausGrund>& alteHausGruende);
    void WriteVersion21(CArchive& ar);
    void SerializeEinstellungen(CArchive& ar);
    void LiesFirmenAdresse();

    CRefObjectArray<CGeschoss> m_Geschosse;
    CRefObjectArray<CWandFlaeche> m_WandFlaechen;
    CRefObjectArray<CGeschoss> m_HoehenschnittGeschosse;
    // The roof faces of projects older than version 8, dropped once they are converted.
    CRefPointer<CTMultiPlane<CTFlaeche<CDachflaechenKantenTyp>>> m_pAlterDachKoerper;
};
DECLARE_RUNTIME_CLASS_OF(CBauvorhaben)

// The project of the document; null when there is none.
CBauvorhaben* GetBauvorhaben();
// A project exists and its construction mode is 2, several layers.
BOOL IstBauvorhabenArt2();
// The same for the project of the active sheet first, else the document's.
BOOL IsProjektArt2();
// The roof-ground storey of the document's project.
CGeschoss* GetDachgrundGeschoss();
// The ground-plan input sheet's index of its current ground plan in the roof-ground storey; it
// travels with the project.
int GetAktuellerHausGrundIndex();
void SetAktuellerHausGrundIndex(int nIndex);
