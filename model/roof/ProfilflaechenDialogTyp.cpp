// The profile plane as an object: its lathing, its stored form, and how its dialog hands the values
// back to the owner and returns to the ground-plan input.
#include "model/roof/ProfilflaechenDialogTyp.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Lattung.h"
#include "model/roof/ProfilWerte.h"
#include "model/services/AenderungsVermerk.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CProfilflaechenDialogTyp, CKonstruktionsDachflaechenDialogTyp, VERSIONABLE_SCHEMA | 1)

CProfilflaechenDialogTyp::CProfilflaechenDialogTyp()
{
    SetArt(kProfilflaeche);
}

CProfilflaechenDialogTyp::CProfilflaechenDialogTyp(BOOL bMitLattung) : CProfilflaechenDialogTyp()
{
    // Only this constructor creates a lathing. After the default one m_pLattung stays null until
    // Serialize reads a reference, so users of GetLattung must allow for null.
    if (bMitLattung)
        m_pLattung = new CLattung(this);
}

CProfilflaechenDialogTyp::~CProfilflaechenDialogTyp() = default;

void CProfilflaechenDialogTyp::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CProfilflaechenDialogTyp", ar);
    CKonstruktionsDachflaechenDialogTyp::Serialize(ar);
    trace.Version(SerializeVersion(ar, 1, 2, 1));
    // Only the lathing itself is written: an object of another class would not read back as one.
    if (ar.IsStoring() && m_pLattung && m_pLattung->GetRuntimeClass() != RUNTIME_CLASS(CLattung))
        m_pLattung = nullptr;
    // Runs for storing and loading alike, after the base values and the version word; changing
    // this order would make existing archives unreadable.
    SerializeItems(ar, m_pLattung);
}

CLattung* CProfilflaechenDialogTyp::GetLattung() const
{
    return m_pLattung;
}

CKonstruktionsDachflaechenDialogTyp* CProfilflaechenDialogTyp::GetEigner() const
{
    // GetHauptflaeche may answer this very object, which counts as having no owner. Without the
    // test EndData would call itself without end and WerteUebernehmen would hand the values to the
    // profile itself.
    CKonstruktionsDachflaechenDialogTyp* pEigner = GetHauptflaeche();
    return pEigner == this ? nullptr : pEigner;
}

int CProfilflaechenDialogTyp::OnUpdateDataItem(UINT nID, int /*nArgument*/)
{
    CGrundrissUmgebung::Get().GrundeingabeGeaendert();
    Loese(nID);
    return 0;
}

int CProfilflaechenDialogTyp::WerteUebernehmen()
{
    if (CKonstruktionsDachflaechenDialogTyp* pEigner = GetEigner())
        pEigner->ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilZurueck);
    return 0;
}

BOOL CProfilflaechenDialogTyp::HatEineSeite() const
{
    // A missing owner or ground plan gives FALSE, just as two or more sides do, so callers then
    // take the path for several sides.
    const CKonstruktionsDachflaechenDialogTyp* pEigner = GetEigner();
    const CHausGrund* pHausGrund = pEigner ? pEigner->GetHausGrund() : nullptr;
    return pHausGrund && pHausGrund->GetAnzahlHausseiten() == 1;
}

void CProfilflaechenDialogTyp::ZurueckZurHausseite()
{
    CGrundrissUmgebung& umgebung = CGrundrissUmgebung::Get();
    // With no ground-plan input open there is no sheet to return to, so neither the change is
    // noted nor a command sent.
    if (!umgebung.IstGrundeingabeOffen())
        return;
    const CKonstruktionsDachflaechenDialogTyp* pEigner = GetEigner();
    // The change is noted for a ground plan of one side too; only the command below depends on the
    // number of sides. Without an owner the note carries null.
    VermerkeAenderung(SAenderungsVermerk::kGrundriss, pEigner ? pEigner->GetHausGrund() : nullptr);
    if (!HatEineSeite())
        umgebung.GrundeingabeBefehl(ID_GRUND_SEITE_BEARBEITEN);
}

int CProfilflaechenDialogTyp::EndData(UINT nCBID, void* uData)
{
    // The values go over first because the owner's EndData ends its edit and must already find
    // them there. This happens for every callback id; only the return to the side is tied to the
    // profile input.
    WerteUebernehmen();
    if (CKonstruktionsDachflaechenDialogTyp* pEigner = GetEigner())
        pEigner->EndData(nCBID, uData);
    if (nCBID == kBefehlProfileingabe)
        ZurueckZurHausseite();
    return 0;
}

BOOL CProfilflaechenDialogTyp::DOnRollBack(UINT nCBID, void* /*uData*/)
{
    if (nCBID != kBefehlProfileingabe)
        return TRUE;
    ZurueckZurHausseite();
    // With one side the answer is FALSE, with four it is TRUE and the side's edit command has gone
    // out if the input was open.
    return !HatEineSeite();
}

SProfilWerte CProfilflaechenDialogTyp::GetSkizzenWerte() const
{
    SProfilWerte werte = LiesProfilWerte(*this);
    if (const CLattung* pLattung = GetLattung())
    {
        // Pairs each Double with its own m_Value; the spacing and the count of laths are plain
        // members and go in without it.
        const auto wert = [](const Double& d) { return SProfilWert::Von(d, d.m_Value); };
        werte.m_Lattung = SProfilLattung{wert(pLattung->m_AbstandFirst),
                                         wert(pLattung->m_AbstandTraufe),
                                         wert(pLattung->m_Unterkonstruktion),
                                         wert(pLattung->m_LattenStaerke),
                                         wert(pLattung->m_LattenBreite),
                                         pLattung->m_dLattenAbstand,
                                         pLattung->m_nLattenAnzahl};
    }
    return werte;
}
