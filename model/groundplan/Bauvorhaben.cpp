#include "model/groundplan/Bauvorhaben.h"

#include "core/SwallowExceptions.h"
#include "core/iter/FeldSchleifen.h"
#include "core/store/DataBase.h"
#include "geometry/ObjKante.h"
#include "model/cad/CadObjekte.h"
#include "model/groundplan/BinderGeschoss.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/services/DachDienste.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>
#include <utility>

IMPLEMENT_SERIAL(CBauvorhaben, CDialogTarget, VERSIONABLE_SCHEMA | CBauvorhaben::kDatenVersion)

namespace
{
constexpr const char* kAdressAbschnitt = "USERADRESS";
constexpr const char* kAnzeigeSchluessel = "ANZEIGE";
constexpr const char* kAnzeigeFormat = "%d,%d,%d,%d";
// The profile keys of the address texts in the order of CTransferAdresse::Text.
constexpr const char* kAdressSchluessel[CTransferAdresse::kTexte] = {
    "KDNUMMER", "BETRIEBSFORM", "NAME", "VORNAME", "STRASSE", "PLZ", "ORT", "TEL1", "TEL2", "FAX", "EMAIL", "PARTNER"};
constexpr int kProjektStift = 6;
constexpr WORD kProjektLayer = 9;

int s_nAktuellerHausGrundIndex = 0;
} // namespace

CBauvorhaben::CBauvorhaben(int nModus) : m_strErstellVersion(kVersionsText), m_strSpeicherVersion("-")
{
    m_Konstruktionsart = Int(kNichtGewaehlt);
    SetStift(kProjektStift);
    SetLayer(kProjektLayer);
    if (nModus != 1)
        return;
    SetModified(FALSE);
    m_bFirmenAdresse = 1;
    m_bKundenAdresse = 1;
    LiesFirmenAdresse();
    if (const CDataBase* pStore = GetDataBase())
        pStore->GetProjektName(m_strDateiName, FALSE);
}

CBauvorhaben::CBauvorhaben(const CBauvorhaben& quelle)
    : CDialogTarget(), m_strErstellVersion(quelle.m_strErstellVersion),
      m_strSpeicherVersion(quelle.m_strSpeicherVersion), m_nDatenVersion(quelle.m_nDatenVersion),
      m_Konstruktionsart(quelle.m_Konstruktionsart), m_FirmenAdresse(quelle.m_FirmenAdresse),
      m_bFirmenAdresse(quelle.m_bFirmenAdresse), m_KundenAdresse(quelle.m_KundenAdresse),
      m_bKundenAdresse(quelle.m_bKundenAdresse), m_nZVSeite(quelle.m_nZVSeite), m_bKopie(TRUE)
{
    SetStift(kProjektStift);
    SetLayer(kProjektLayer);
    VomErsten(quelle.m_Geschosse, [this](CGeschoss& geschoss) { m_Geschosse.Add(new CGeschoss(geschoss)); });
    VomErsten(quelle.m_HoehenschnittGeschosse,
              [this](CGeschoss& geschoss) { m_HoehenschnittGeschosse.Add(new CGeschoss(geschoss)); });
}

CBauvorhaben::~CBauvorhaben()
{
    // A destructor: the storeys' drawing objects and the project's roofs go on the way out, and
    // nothing may escape it.
    SwallowExceptions(
        [this]
        {
            VomErsten(m_Geschosse,
                      [](CGeschoss& geschoss)
                      {
                          CRefObjectArray<CGOCadObj> objekte;
                          geschoss.GetCadObjekte(objekte);
                          VomErsten(objekte, [&](CGOCadObj& objekt) { geschoss.RemoveCadObjekt(&objekt); });
                      });
            if (!m_bKopie)
                CDachDienste::Get().EntferneEinzelDach(nullptr);
        });
}

void CBauvorhaben::CreateValueMap()
{
    CDialogTarget::CreateValueMap();
    // The origin and the number share the ids of the ground plan's items.
    for (const auto& [nId, pWert] :
         std::initializer_list<std::pair<int, CBasisWert*>>{{IDS_WERT_CHORD_INPUT, &m_UrsprungX},
                                                            {IDS_WERT_GRUNDMASS_HOEHE, &m_UrsprungY},
                                                            {IDS_AUFSCHIEBLING, &m_Zahl},
                                                            {IDS_WERT_GRUNDRISS_WINKEL, &m_Winkel}})
    {
        AddWert(nId, pWert);
        pWert->m_Owner = this;
    }
}

// ----- Storeys

CGeschoss* CBauvorhaben::GetDachgrundGeschoss() const
{
    for (int i = m_Geschosse.m_nBase; i <= m_Geschosse.GetUpperBound(); ++i)
        if (CGeschoss* pGeschoss = m_Geschosse.GetAt(i); pGeschoss && pGeschoss->IsDachgrund())
            return pGeschoss;
    return nullptr;
}

int CBauvorhaben::GetGeschosse(CRefObjectArray<CGeschoss>& geschosse, BOOL bMitSchnitten) const
{
    geschosse.Append(m_Geschosse);
    if (bMitSchnitten)
        geschosse.Append(m_HoehenschnittGeschosse);
    return static_cast<int>(geschosse.GetSize());
}

int CBauvorhaben::GetHoehenschnittGeschosse(CRefObjectArray<CGeschoss>& geschosse) const
{
    VomLetzten(m_HoehenschnittGeschosse, [&](CGeschoss& geschoss) { geschosse.Add(&geschoss); });
    return static_cast<int>(geschosse.GetSize());
}

BOOL CBauvorhaben::IsHoehenschnittGeschoss(const CGeschoss* pGeschoss) const
{
    return m_HoehenschnittGeschosse.Find(pGeschoss) >= m_HoehenschnittGeschosse.m_nBase;
}

CGeschoss* CBauvorhaben::FindeGeschoss(const CString& name) const
{
    for (const CRefObjectArray<CGeschoss>* pFeld : {&m_Geschosse, &m_HoehenschnittGeschosse})
        for (int i = pFeld->m_nBase; i <= pFeld->GetUpperBound(); ++i)
            if (CGeschoss* pGeschoss = pFeld->GetAt(i); pGeschoss && pGeschoss->GetName() == name)
                return pGeschoss;
    return nullptr;
}

CGeschoss* CBauvorhaben::NeuesGeschoss(const CString& name, double dUntereHoehe, double dDeckenstaerke,
                                       double dWandhoehe, double dInnenwandhoehe)
{
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss(name, dUntereHoehe, dDeckenstaerke, dWandhoehe, dInnenwandhoehe));
    m_Geschosse.Add(pGeschoss);
    return pGeschoss;
}

void CBauvorhaben::NeuesHoehenschnittGeschoss(const CString& name, double dUntereHoehe, double dDeckenstaerke,
                                              double dWandhoehe, double dInnenwandhoehe, const CObjKanteArray& kanten)
{
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss(name, dUntereHoehe, dDeckenstaerke, dWandhoehe, dInnenwandhoehe));
    m_HoehenschnittGeschosse.Add(pGeschoss);
    pGeschoss->AddKanten(kanten);
}

void CBauvorhaben::EntferneGeschoss(CGeschoss* pGeschoss)
{
    const int nIndex = m_Geschosse.Find(pGeschoss);
    if (nIndex >= m_Geschosse.m_nBase)
        m_Geschosse.RemoveAt(nIndex);
    else
        m_HoehenschnittGeschosse.Remove(pGeschoss);
}

void CBauvorhaben::UebernehmeGeschoss(CGeschoss* pGeschoss)
{
    CRefObjectArray<CWand> waende;
    pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
    VomErsten(waende, [](CWand& wand) { wand.m_nNummer = NaechsteSeriennummer(); });
    m_Geschosse.Add(pGeschoss);
    pGeschoss->SetNeuBerechnen(TRUE);
}

CGeschoss* CBauvorhaben::GetBinderGeschoss(BOOL bErzeugen)
{
    for (int i = m_Geschosse.GetUpperBound(); i >= m_Geschosse.m_nBase; --i)
        if (CGeschoss* pGeschoss = m_Geschosse.GetAt(i); pGeschoss && pGeschoss->IsBinderGeschoss())
            return pGeschoss;
    if (!bErzeugen)
        return nullptr;
    const CRefPointer<CGeschoss> pBinder(new CBinderGeschoss);
    m_Geschosse.Add(pBinder);
    return pBinder;
}

// ----- Walls and floors

int CBauvorhaben::GetHausseiten(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bSchnitte) const
{
    VomLetzten(m_Geschosse, [&](CGeschoss& geschoss) { geschoss.GetHausseiten(waende, bGaupen, bSchnitte); });
    if (bSchnitte)
        VomLetzten(m_HoehenschnittGeschosse,
                   [&](CGeschoss& geschoss) { geschoss.GetHausseiten(waende, bGaupen, bSchnitte); });
    return static_cast<int>(waende.GetSize());
}

int CBauvorhaben::GetInnenwaende(CRefObjectArray<CWand>& waende) const
{
    VomLetzten(m_Geschosse, [&](CGeschoss& geschoss) { geschoss.GetInnenwaende(waende); });
    return static_cast<int>(waende.GetSize());
}

int CBauvorhaben::GetAlleWaende(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bSchnitte) const
{
    GetHausseiten(waende, bGaupen, bSchnitte);
    return GetInnenwaende(waende);
}

CWand* CBauvorhaben::FindeWand(int nNummer) const
{
    CRefObjectArray<CWand> waende;
    VomLetzten(m_Geschosse, [&](CGeschoss& geschoss) { geschoss.GetAlleWaende(waende, FALSE, FALSE); });
    VomLetzten(m_HoehenschnittGeschosse, [&](CGeschoss& geschoss) { geschoss.GetAlleWaende(waende, FALSE, FALSE); });
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (waende.GetAt(i)->m_nNummer == nNummer)
            return waende.GetAt(i);
    return nullptr;
}

int CBauvorhaben::GetWandNummer(const CWand* pSeite) const
{
    const CHausGrund* pHausGrund = pSeite ? pSeite->GetHausGrund() : nullptr;
    const CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    return pGeschoss ? pGeschoss->GetWandIndex(pSeite) : 0;
}

int CBauvorhaben::GetAnzahlObjekte(BOOL bAlle) const
{
    int nAnzahl = bAlle ? static_cast<int>(m_HoehenschnittGeschosse.GetSize()) : 0;
    VomErsten(m_Geschosse,
              [&](CGeschoss& geschoss)
              {
                  if (!bAlle && geschoss.IsDachgrund())
                      return;
                  nAnzahl += geschoss.GetAnzahlHausGruende() + geschoss.GetAnzahlBoeden();
              });
    return nAnzahl;
}

void CBauvorhaben::EntferneLeereHausseiten()
{
    VomLetzten(m_Geschosse, [](CGeschoss& geschoss) { geschoss.EntferneLeereHausseiten(); });
}

BOOL CBauvorhaben::IsValid()
{
    EntferneLeereHausseiten();
    BOOL bGueltig = FALSE;
    VomLetzten(m_Geschosse,
               [&](CGeschoss& geschoss) { bGueltig = bGueltig || geschoss.GetAnzahlHausGruende() > 0; });
    return bGueltig;
}

CGeschoss* CBauvorhaben::UnterstesHolzGeschoss() const
{
    CGeschoss* pUnterstes = nullptr;
    double dTiefste = 0.0;
    VomErsten(m_Geschosse,
              [&](CGeschoss& geschoss)
              {
                  CRefObjectArray<CWand> seiten;
                  geschoss.GetHausseiten(seiten, FALSE, FALSE);
                  bool bHolz = false;
                  VomErsten(seiten, [&](CWand& seite) { bHolz = bHolz || !seite.IsMassiv(); });
                  const double dHoehe = geschoss.GetWandhoehe()->GetUntereHoehe();
                  if (bHolz && (!pUnterstes || dHoehe < dTiefste))
                  {
                      pUnterstes = &geschoss;
                      dTiefste = dHoehe;
                  }
              });
    return pUnterstes;
}

// ----- Addresses and texts

void CBauvorhaben::GetKundenText(CString& text) const
{
    text = LoadLanguageString(IDS_KUNDENNAME) + ":";
    if (!m_bKundenAdresse)
    {
        const CString& frei = m_Beschreibung[kKundenText];
        const int nZeilenende = frei.Find('\n');
        text += nZeilenende >= 0 ? frei.Left(nZeilenende) : frei;
        return;
    }
    const CTransferAdresse& a = m_KundenAdresse;
    if (a.m_nAnzeige[CTransferAdresse::kZeigeBetriebsform] && !a.m_Texte[CTransferAdresse::kBetriebsform].IsEmpty())
        text += a.m_Texte[CTransferAdresse::kBetriebsform] + " ";
    if (a.m_nAnzeige[CTransferAdresse::kZeigeName])
        text += a.m_Texte[CTransferAdresse::kName] + " " + a.m_Texte[CTransferAdresse::kVorname] + ", ";
    if (a.m_nAnzeige[CTransferAdresse::kZeigeStrasse])
        text += a.m_Texte[CTransferAdresse::kStrasse] + ", ";
    if (a.m_nAnzeige[CTransferAdresse::kZeigeOrt])
        text += a.m_Texte[CTransferAdresse::kPlz] + " " + a.m_Texte[CTransferAdresse::kOrt] + ", ";
}

void CBauvorhaben::LiesFirmenAdresse()
{
    const CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    const CString anzeige = umgebung.GetProfileString(kAdressAbschnitt, kAnzeigeSchluessel, "0, 0, 0, 0");
    int n[CTransferAdresse::kAnzeigen] = {};
    if (std::sscanf(anzeige, kAnzeigeFormat, &n[0], &n[1], &n[2], &n[3]) == CTransferAdresse::kAnzeigen)
        for (int i = 0; i < CTransferAdresse::kAnzeigen; ++i)
            m_FirmenAdresse.m_nAnzeige[static_cast<std::size_t>(i)] = n[i];
    for (int i = 0; i < CTransferAdresse::kTexte; ++i)
        m_FirmenAdresse.m_Texte[static_cast<std::size_t>(i)] =
            umgebung.GetProfileString(kAdressAbschnitt, kAdressSchluessel[i], CString());
}

void CBauvorhaben::SchreibeFirmenAdresse() const
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    const auto& anzeige = m_FirmenAdresse.m_nAnzeige;
    CString text;
    text.Format(kAnzeigeFormat, static_cast<int>(anzeige[0]), static_cast<int>(anzeige[1]),
                static_cast<int>(anzeige[2]), static_cast<int>(anzeige[3]));
    umgebung.WriteProfileString(kAdressAbschnitt, kAnzeigeSchluessel, text);
    for (int i = 0; i < CTransferAdresse::kTexte; ++i)
        umgebung.WriteProfileString(kAdressAbschnitt, kAdressSchluessel[i],
                                    m_FirmenAdresse.m_Texte[static_cast<std::size_t>(i)]);
}

// ----- Free functions

CBauvorhaben* GetBauvorhaben()
{
    return CGrundrissUmgebung::Get().GetBauvorhaben();
}

BOOL IstBauvorhabenArt2()
{
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    return pProjekt && pProjekt->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten;
}

BOOL IsProjektArt2()
{
    const CBauvorhaben* pProjekt = CGrundrissUmgebung::Get().GetBlattBauvorhaben();
    if (!pProjekt)
        pProjekt = GetBauvorhaben();
    return pProjekt && pProjekt->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten;
}

CGeschoss* GetDachgrundGeschoss()
{
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    return pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
}

int GetAktuellerHausGrundIndex()
{
    return s_nAktuellerHausGrundIndex;
}

void SetAktuellerHausGrundIndex(int nIndex)
{
    s_nAktuellerHausGrundIndex = nIndex;
}

void CBauvorhaben::UebernimmCadObjekte() const
{
    CRefObjectArray<CGeschoss> geschosse;
    GetGeschosse(geschosse, TRUE);
    VomErsten(geschosse,
              [](CGeschoss& geschoss)
              {
                  CRefObjectArray<CGOCadObj> objekte;
                  geschoss.GetCadObjekte(objekte);
                  for (int i = objekte.GetUpperBound(); i >= objekte.m_nBase; --i)
                  {
                      CGOCadObj* pObjekt = objekte.GetAt(i);
                      pObjekt->AddToDataBase(FALSE);
                      geschoss.RemoveCadObjekt(pObjekt);
                  }
              });
}
