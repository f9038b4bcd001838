/*
 * Makes the GDI font for one text and gives the context its old font back afterwards. The
 * constructors differ in where the font description and the pixel height come from; each ends in
 * Erzeuge, which settles the angle and creates the font. Select then puts it into a context, and
 * the destructor undoes the first selection, so that context has to outlive the object.
 */
#include "graphics/pens/SchriftArt.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/pens/FontTable.h"
#include "platform/gdi/DC.h"

#include <cstring>

namespace
{
constexpr LONG kDuenn = 100;
// Texts on an upright part-sheet are turned by a right angle less one degree.
constexpr double kHochkantDrehung = kPi / 2 - kPi / 180;

// The record's height in hundredths of a millimetre, as the table keeps it.
int HundertstelMillimeter(const CFontEntry& eintrag)
{
    return static_cast<int>(eintrag.m_dSize * 100.0);
}
} // namespace

CSchriftArt::CSchriftArt(const CLogfont* pQuelle, WORD wHoehe, const double* pWinkel,
                         const CZeichenBereich* pBereich, int nAufrechtModus)
    : m_pBereich(pBereich), m_wIndex(kAusLogfont), m_wHoehe(wHoehe), m_pLogfont(new CLogfont(*pQuelle)),
      m_nAufrechtModus(nAufrechtModus)
{
    Erzeuge(pWinkel);
}

CSchriftArt::CSchriftArt(int nIndex, WORD wHoehe, const double* pWinkel, const CZeichenBereich* pBereich,
                         int nAufrechtModus)
    : m_pBereich(pBereich), m_wIndex(static_cast<WORD>(nIndex)), m_wHoehe(wHoehe),
      m_pEintrag(&CFontTable::Get().GetFontInfo(nIndex)), m_nAufrechtModus(nAufrechtModus)
{
    Erzeuge(pWinkel);
}

CSchriftArt::CSchriftArt(const CZeichenBereich* pBereich, CDC* pDC, int nIndex, const double* pWinkel,
                         int nAufrechtModus)
    : m_pBereich(pBereich), m_wIndex(static_cast<WORD>(nIndex)), m_wHoehe(0),
      m_pEintrag(&CFontTable::Get().GetFontInfo(nIndex)), m_nAufrechtModus(nAufrechtModus)
{
    // 350 hundredths of a millimetre become 0.0035 m. Here pBereich is dereferenced and must not
    // be null, while Erzeuge accepts null.
    const double dMeter = HundertstelMillimeter(*m_pEintrag) * 0.00001;
    m_wHoehe = static_cast<WORD>(pBereich->GetPixelLaenge(pDC, pBereich->BlattZuWeltLaenge(dMeter)));
    Erzeuge(pWinkel);
}

CSchriftArt::~CSchriftArt()
{
    // Runs before m_pFont is destroyed, so the font is no longer selected when it is deleted.
    if (m_pDC && m_pVorher)
        m_pDC->SelectObject(m_pVorher);
}

void CSchriftArt::Erzeuge(const double* pWinkel)
{
    double dWinkel = pWinkel ? *pWinkel : 0.0;
    if (m_pBereich && m_pBereich->IstAufHochkantTeilblatt())
        dWinkel += kHochkantDrehung;
    dWinkel = NormalizeAngle(dWinkel);
    const double eps = GeoEps();
    // Mode 1 turns angles above 90 and below 270 degrees, mode 2 also 270 itself; other modes turn
    // nothing. A text at 120 degrees comes out at 300.
    const bool bUeberKopf = dWinkel > kPi / 2 + eps &&
                            ((m_nAufrechtModus == 1 && dWinkel <= 3 * kPi / 2 - eps) ||
                             (m_nAufrechtModus == 2 && dWinkel <= 3 * kPi / 2 + eps));
    if (bUeberKopf)
    {
        dWinkel = NormalizeAngle(dWinkel + kPi);
        m_nGedreht = 1;
    }
    m_dWinkel = dWinkel;

    LOGFONT logFont{};
    if (m_pLogfont)
    {
        m_pLogfont->CopyLogFont(&logFont);
        // Width 0 lets GDI choose the width that suits the new height.
        logFont.lfWidth = 0;
    }
    else
    {
        logFont.lfWeight = kDuenn;
        // GDI counts the escapement in tenths of a degree: 89 degrees give 890.
        logFont.lfEscapement = static_cast<LONG>(RadToDeg(dWinkel) * 10.0);
        logFont.lfCharSet = DEFAULT_CHARSET;
        std::strncpy(logFont.lfFaceName, m_pEintrag->m_strFace, LF_FACESIZE - 1);
    }
    // A negative height asks GDI for the character height, not the cell height.
    logFont.lfHeight = -static_cast<LONG>(m_wHoehe);
    m_pFont = std::make_unique<CFont>();
    if (!m_pFont->CreateFontIndirect(&logFont))
        m_pFont.reset();
}

BOOL CSchriftArt::Select(CDC* pDC)
{
    if (!m_pFont)
        return FALSE;
    CFont* pVorher = pDC->SelectObject(m_pFont.get());
    // Only the first selection is remembered; a repeated one would answer this very font as the
    // one before.
    if (!m_pDC)
    {
        m_pDC = pDC;
        m_pVorher = pVorher;
    }
    return TRUE;
}

int CSchriftArt::GetGroesse() const
{
    return m_pEintrag ? HundertstelMillimeter(*m_pEintrag) : 0;
}
