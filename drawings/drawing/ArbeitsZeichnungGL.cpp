// The drawing's OpenGL display list: the faces of the display list (with the openings' 3D bodies)
// compiled once, textured, the opaque ones first, and replayed on every redraw.
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "drawings/drawing/GLAusgabe.h"
#include "drawings/drawing/ZeichnungsModell.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/services/FortschrittsAnzeige.h"
#include "sprache/common/ids/DrawingIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

namespace
{
// Faces on carrier planes are drawn this far above them, clear of coplanar faces.
constexpr double kTraegerVersatz = 0.001;
// The texture of carrier planes of this kind, and the id step of the alternative orientation.
constexpr int kTraegerArtMitTextur = 15;
constexpr int kTraegerTextur = 66;
constexpr int kAlternativeTextur = 500;
// Within this angle the texture's reference direction counts as the face's normal.
constexpr double kOrientierungGrad = 61.0;
// A stretched texture's scale is taken across this many times a pane's or door leaf's dimension.
constexpr double kStreckFaktor = 3.0;

struct SGLFlaeche
{
    CGOFlaeche* pObjekt = nullptr;
    const COGLDaten* pDaten = nullptr;
    double dBlick = 0.0; // the normal's component along the view axis
};

// Faces with higher transparency values first (the more transparent later), then those whose
// normal points further along the view axis; faces without texture record last.
bool KommtVor(const SGLFlaeche& a, const SGLFlaeche& b)
{
    if (!a.pDaten || !b.pDaten)
        return a.pDaten && !b.pDaten;
    if (a.pDaten->m_Transparenz != b.pDaten->m_Transparenz)
        return a.pDaten->m_Transparenz > b.pDaten->m_Transparenz;
    return a.dBlick > b.dBlick;
}

// Binds the face's texture, sets its transparency and draws it while its layer is shown; faces
// without texture record, with transparency -1 or of drilling bodies are skipped.
void ZeichneGLFlaeche(const CArbeitsBereich& bereich, const SGLFlaeche& eintrag, CGLTexturen* pTexturen,
                      CGLAusgabe& ausgabe)
{
    const CFlaeche* pFlaeche = eintrag.pObjekt->GetFlaeche();
    const COGLDaten* pDaten = eintrag.pDaten;
    if (!pFlaeche || !pDaten || pDaten->m_Transparenz == -1.0F ||
        KindCast<const CBohrMultiPlane>(pFlaeche->GetMultiPlane()))
        return;
    STextur textur;
    textur.A = pDaten->m_Ursprung;
    textur.s1 = pDaten->m_SkalierungA;
    textur.s2 = pDaten->m_SkalierungB;
    const CPunkt* pNormale = pFlaeche->GetNormale();
    const bool bOrientiert = pNormale && textur.A.IsParallelWinkel(*pNormale, kOrientierungGrad);
    int nTextur = pDaten->m_TexturNummer;
    CPunkt versatz;
    const CGraphObj* pOwner = eintrag.pObjekt->GetRootObjekt();
    double dErstes = 0.0, dZweites = 0.0;
    textur.bNachOben = pOwner && CZeichnungsModell::Get().GetScheibenMasse(*pOwner, dErstes, dZweites);
    // A pane without extent keeps the record's scale.
    if (textur.bNachOben && pDaten->m_Strecken && dErstes > 0.0 && dZweites > 0.0)
    {
        textur.s1 /= kStreckFaktor * dErstes;
        textur.s2 /= kStreckFaktor * dZweites;
    }
    const auto* pTraeger = KindCast<const CTraegerFlaeche>(pOwner);
    if (!pTraeger)
        pTraeger = KindCast<const CTraegerFlaeche>(pFlaeche);
    if (pTraeger)
    {
        if (pNormale)
            versatz = kTraegerVersatz * *pNormale;
        if (pTraeger->GetArt() == kTraegerArtMitTextur)
            nTextur = kTraegerTextur;
    }
    if (pTexturen)
    {
        if (!pDaten->m_Texturpfad.IsEmpty())
        {
            const CString strAlternative = pDaten->GetKopfTexturName();
            pTexturen->BindeDatei(bOrientiert && pTexturen->DateiVorhanden(strAlternative)
                                      ? strAlternative
                                      : pDaten->m_Texturpfad);
        }
        else
            pTexturen->BindeId(bOrientiert ? nTextur + kAlternativeTextur : nTextur);
    }
    ausgabe.Color4f(1.0F, 1.0F, 1.0F, pDaten->m_Transparenz);
    if (bereich.IsLayerGesetzt(eintrag.pObjekt->GetLayer(), CLayer::ZEICHNEN))
        ausgabe.ZeichneFlaeche(*pFlaeche, textur, versatz);
}
} // namespace

BOOL CArbeitsZeichnung::BuildGLListe(const CArbeitsBereich* pBereich)
{
    if (!m_bGLNeu || !pBereich)
        return TRUE;
    const CBereichsBlatt* pBlatt = pBereich->GetBereichsBlatt();
    CGLTexturen* pTexturen = pBlatt ? pBlatt->GetTexturen() : nullptr;
    CGLAusgabe& ausgabe = CGLAusgabe::Get();
    if (m_nGLListe == 0)
        m_nGLListe = ausgabe.GenLists();
    ausgabe.PushMatrix();
    ausgabe.NewList(m_nGLListe);
    // The list and the matrix opened above must be closed: a failure ends the list with what it holds.
    SwallowExceptions(
        [&]
        {
            UpdateAnzeige(pBereich);
            const CZeichnungsModell& modell = CZeichnungsModell::Get();
            const BOOL bDach = CZeichnungsUmgebung::Get().IsDachVorhanden();
            for (const CZeichnungsModell::SOeffnung& oeffnung : modell.GetOeffnungen())
                if (oeffnung.eArt != CZeichnungsModell::EOeffnung::DachFenster || bDach)
                    for (CMultiPlane* pKoerper : modell.GetOeffnungsKoerper(*oeffnung.pObjekt))
                        AddGO(pBereich, pKoerper, &m_AnzeigeListe);
            FiltereGeschossLeiste();

            CGraphObjArray gesammelt;
            for (int i = 0; i < m_AnzeigeListe.GetSize(); ++i)
                m_AnzeigeListe.GetAt(i)->SammleFlaechen(pBereich, &gesammelt);
            CPunkt x, y, blick;
            pBereich->GetAchsen(&x, &y, &blick);
            std::vector<SGLFlaeche> flaechen;
            for (int i = 0; i < gesammelt.GetSize(); ++i)
            {
                auto* pObjekt = dynamic_cast<CGOFlaeche*>(gesammelt.GetAt(i));
                if (!pObjekt || pObjekt->GetGesamtStatus(STATUS_NICHT_GEZEIGT))
                    continue;
                const CFlaeche* pFlaeche = pObjekt->GetFlaeche();
                const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
                flaechen.push_back(
                    {pObjekt, pObjekt->GetOGLDaten(), pNormale ? pNormale->Skalarprodukt(blick) : 0.0});
            }
            std::stable_sort(flaechen.begin(), flaechen.end(), KommtVor);

            CFortschrittsAnzeige& fortschritt = CFortschrittsAnzeige::Get();
            fortschritt.StartProgress(0, static_cast<double>(flaechen.size()));
            fortschritt.SetText(LoadLanguageString(IDS_ZEICHNUNG_AUFBAU));
            int nFertig = 0;
            for (const SGLFlaeche& eintrag : flaechen)
            {
                // A face that cannot be drawn is left out of the picture; the others are still drawn.
                SwallowExceptions([&] { ZeichneGLFlaeche(*pBereich, eintrag, pTexturen, ausgabe); });
                fortschritt.SetProgress(++nFertig);
            }
            fortschritt.EndProgress();
        });
    ausgabe.PopMatrix();
    ausgabe.EndList();
    m_bGLNeu = 0;
    return TRUE;
}

BOOL CArbeitsZeichnung::DrawGLListe(const CArbeitsBereich* /*pBereich*/)
{
    if (m_nGLListe == 0)
        return TRUE;
    CGLAusgabe& ausgabe = CGLAusgabe::Get();
    ausgabe.PushMatrix();
    ausgabe.CallList(m_nGLListe);
    ausgabe.PopMatrix();
    return TRUE;
}

void CArbeitsZeichnung::LoescheGLListe()
{
    if (m_nGLListe != 0)
    {
        CGLAusgabe::Get().DeleteList(m_nGLListe);
        m_nGLListe = 0;
    }
    m_bGLNeu = 1;
}
