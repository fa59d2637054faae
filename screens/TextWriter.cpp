// Writing a painter's texts on the paint context in its own colour and font.
#include "TextWriter.h"

#include "Fonts.h"
#include "Geometry.h"

TextWriter::TextWriter(CDC* pDC, COLORREF colour, int nPointSize, std::vector<CString>& written)
    : m_pDC(pDC), m_written(written) {
    m_pDC->SetBkMode(TRANSPARENT);
    m_pDC->SetTextColor(colour);
    m_font.CreatePointFont(nPointSize, kFontFace);
    // The font stays selected for the writer's whole life, so it is a member. Colour and
    // background mode are not put back afterwards.
    m_pOldFont = m_pDC->SelectObject(&m_font);
}

TextWriter::~TextWriter() {
    // A font must leave the context before it is deleted.
    m_pDC->SelectObject(m_pOldFont);
    m_font.DeleteObject();
}

void TextWriter::WriteInBand(int nBand, const CString& text) {
    Write(BandRect(nBand), text, kBandTextFlags);
}

void TextWriter::WriteCentred(const RECT& rect, const CString& text) {
    Write(rect, text, kCentredLineFlags);
}

// The rectangle comes by value because DrawText takes a pointer it may write through.
void TextWriter::Write(RECT rect, const CString& text, UINT nFormat) {
    m_pDC->DrawText(text, &rect, nFormat);
    m_written.push_back(text);
}
