// The toolkit writing text on a picture of its own: the reference that the text benchmark measures
// the device contexts against. Built only into that benchmark, never into the programs.
#pragma once

#include <memory>

class CToolkitTextReference
{
public:
    // A picture of the given size in pixels and a sans-serif font of the given height.
    CToolkitTextReference(int nWidth, int nHeight, int nFontHeight);
    ~CToolkitTextReference();
    CToolkitTextReference(const CToolkitTextReference&) = delete;
    CToolkitTextReference& operator=(const CToolkitTextReference&) = delete;

    void DrawText(const char* lpszText, int x, int y);

private:
    struct CPicture;
    std::unique_ptr<CPicture> m_pPicture;
};
