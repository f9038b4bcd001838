#include "app/views/DachEditBlatt.h"

#include "app/views/DachBlattBereiche.h"
#include "dialogs/general/StatusText.h"
#include "dialogs/roof/DachEditDialog.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/roof/Dach.h"
#include "model/roof/DachEditDefinitionen.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachWerteQuelle.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilDaten.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/CommandIds.h"

IMPLEMENT_DYNCREATE(CDachEditBlatt, CArbeitsBlatt)

namespace
{
// The data go to the definitions through their roof-macro hook, and the roofs of the roof-ground
// storey are computed again.
class CDefinitionsAnwendung : public IProfilDatenAnwendung
{
public:
    explicit CDefinitionsAnwendung(CGeschoss* pGeschoss) : m_pGeschoss(pGeschoss) {}

    bool Anwenden(CKonstruktionsDachflaechenDialogTyp& definition, const CProfilDaten& daten) override
    {
        return definition.DachMakroAnwenden(CProfilDatenQuelle(daten)) != 0;
    }
    bool DaecherBerechnen() override
    {
        const CStatusText status(IDS_DACH_EDIT_INITIALISIEREN);
        if (m_pGeschoss && !m_pGeschoss->BerechneDaecher())
            return false;
        AktualisiereDach();
        return true;
    }

private:
    CGeschoss* m_pGeschoss;
};
} // namespace

CDachEditBlatt::CDachEditBlatt()
    : m_pZeichnung(new CDachEditZeichnung(*this)), m_pLegende(new CZeichnungLegende)
{
    SetzeDachBlattBereiche(*this, kBereichZeichnung, *m_pZeichnung, *m_pLegende);
}

CDachEditBlatt::~CDachEditBlatt()
{
    // The pick and the areas point at the drawing and the items; they go first.
    m_pAuswahl = nullptr;
    RemoveAlleBereiche();
}

void CDachEditBlatt::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    m_pAuswahl = new CWZDachItemAuswahl(this, this, *this, GetGeschoss());
    {
        const CStatusText status(IDS_DACH_EDIT_INITIALISIEREN);
        AmDachAnmelden(GetGeschoss());
    }
    m_pAuswahl->ItemsSammeln();
    if (m_pAuswahl->Start())
        m_pAuswahl->SetStatusText(IDS_DACH_EDIT_SEITEN_WAEHLEN);
    else
        m_pAuswahl = nullptr;
}

void CDachEditBlatt::KoerperGeaendert(CDachKoerper* pKoerper)
{
    ZeigeKoerper(pKoerper, 0);
    if (m_pAuswahl)
        m_pAuswahl->ItemsSammeln();
    if (GetSafeHwnd())
        VermerkeAenderung(SAenderungsVermerk::kDach);
}

CGeschoss* CDachEditBlatt::GetGeschoss()
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    return pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
}

int CDachEditBlatt::KlassifiziereFlaeche(CDachFlaeche& flaeche)
{
    return flaeche.IstTraegerFlaeche() ? kItem : kWeglassen;
}

int CDachEditBlatt::TCB_OnMsg(const CWZBase& tool, WORD nNachricht, void* pDaten, int nExtra)
{
    if (m_pAuswahl && &tool == static_cast<CWZBase*>(m_pAuswahl) &&
        nNachricht == CWZDachItemAuswahl::kBearbeiten)
        return BearbeiteAuswahl();
    return CArbeitsBlatt::TCB_OnMsg(tool, nNachricht, pDaten, nExtra);
}

int CDachEditBlatt::BearbeiteAuswahl()
{
    const CBefehlsKlammer befehl;
    const std::vector<CDachItem*> items =
        m_pAuswahl ? m_pAuswahl->GetGewaehlteItems() : std::vector<CDachItem*>{};
    if (items.empty())
        return 0;
    const std::vector<CKonstruktionsDachflaechenDialogTyp*> eigene = GetEigeneDefinitionen(*items.front());
    if (eigene.empty())
        return 0;
    CProfilDaten daten = ProfilDatenVon(*eigene.front());
    CDachEditDialog dialog(daten, AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return 0;
    CDefinitionsAnwendung anwendung(GetGeschoss());
    const SProfilDatenAnwendung ergebnis = WendeProfilDatenAn(items, daten, anwendung);
    // A roof that failed was told: the edit ends there, the building is not computed from it.
    if (ergebnis.nGeaendert > 0 && ergebnis.bDaecherBerechnet)
    {
        // The sheet stays open: the building's carrier planes and members follow the new roofs
        // now, and every sheet shows them when the edit ends.
        BerechneProjekt();
        VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    }
    return ergebnis.nGeaendert;
}
