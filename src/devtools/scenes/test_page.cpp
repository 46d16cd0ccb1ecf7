/*
 * Lays out a test scene: a paper with a heading, a scrolling page and a log pane below it. The Add
 * methods each ask Next for a box, so the order of the calls is the order on the page. The height
 * of the scrolled node marks where a new row starts, while rowTop_ and openRowHeight_ remember a
 * row whose right half is still free.
 */
#include "devtools/scenes/test_page.h"

#include "scenes/debug/debug_overlays.h"
#include "scenes/services/text_box.h"

namespace devtools {
using namespace engine;
using namespace scenes;

namespace {

constexpr float kContentWidth = 860;
constexpr float kGap = 12;
constexpr float kHalfWidth = (kContentWidth - kGap) / 2;
constexpr float kTitleHeight = 112;
constexpr float kControlHeight = 92;
constexpr float kReadoutHeight = 64;

}  // namespace

TestPage TestPage::Sheet(Node& node, std::string_view title) { return {node, title, Inset(), 310}; }

TestPage TestPage::Tray(Node& node, std::string_view title) {
  return {node, title, AcrossBottom(0, 660), 200};
}

TestPage::TestPage(Node& node, std::string_view title, const Box& box, float logHeight)
    : node_(node) {
  Node& paper = AddImage(node, "Paper", box, "", kLilac).node();
  AddLabel(paper, "Heading", At(40, 16, 620, 80), TitleText().Left(), std::string(title));
  // Leaves the log pane its height and a gap both above and below it: 310 + 24 = 334 on a sheet.
  const Box rest = Inset(0, kTitleHeight, 0, logHeight + 2 * kGap);
  content_ =
      &AddNode(AddScrollArea(paper, "Page", rest).content, "Pieces", AtTop(0, kContentWidth, 0));
  AddLogPane(paper, AtBottom(kGap, kContentWidth, logHeight));
}

Box TestPage::Next(Width width, float height) {
  // A right half must be as tall as the left one. After a button 92 high, a second one goes beside
  // it at x 424 + 12 = 436, but a readout 64 high starts a row of its own, 92 + 12 = 104 further
  // down.
  if (width == Width::Half && height == openRowHeight_) {
    openRowHeight_ = 0;
    return At(kHalfWidth + kGap, rowTop_, kHalfWidth, height);
  }
  Node& scrolled = *content_->Parent();
  rowTop_ = scrolled.Size().y;
  scrolled.SetSizeDelta({0, rowTop_ + height + kGap});
  openRowHeight_ = width == Width::Half ? height : 0;
  return At(0, rowTop_, width == Width::Half ? kHalfWidth : kContentWidth, height);
}

Button& TestPage::AddAction(std::string name, std::string_view text, Width width) {
  return AddDeveloperButton(*content_, std::move(name), Next(width, kControlHeight), text).button;
}

Label& TestPage::AddReadout(std::string name, std::string caption, Width width) {
  // The row's name is made here, before name is moved from below.
  Node& row = AddRow(*content_, name + "Row", Next(width, kReadoutHeight), kCream);
  AddLabel(row, "Caption", AtLeft(20, 236, 56), NoteText().Left(), std::move(caption));
  return AddLabel(row, std::move(name), Inset(260, 4, 20, 4), InkText(28).Right());
}

Label& TestPage::AddText(std::string name, float height, std::string text) {
  Node& row = AddRow(*content_, name + "Row", Next(Width::Full, height), kCream);
  // The row's height is fixed, so longer text is cut off at its edge.
  row.Add<Mask>();
  return AddLabel(row, std::move(name), Inset(20, 12, 20, 12), InkText(26).Left().Top().Wrapped(),
                  std::move(text));
}

TextField& TestPage::AddInput(std::string name, std::string hint, std::string text) {
  TextField& field =
      AddTextBox(*content_, std::move(name), Next(Width::Half, kControlHeight), std::move(hint));
  field.SetText(std::move(text));
  return field;
}

Node& TestPage::AddArea(std::string name, float height) {
  return AddNode(*content_, std::move(name), Next(Width::Full, height));
}

}  // namespace devtools
