#pragma once

class QHeaderView;
class QWidget;

// Table and tree headers whose sections show their texts whole: a section
// narrower than its text is widened to it, when it is shown and again
// whenever its texts change; and sections that together pass the view's
// edge, though their texts and items would fit it side by side, narrow to
// fit it. Sections that stretch or size themselves are left to their view.
namespace HeaderFit {

// Every header of a window, as it is now and after later text changes.
void keep(QWidget* window);
void keep(QHeaderView* header);

} // namespace HeaderFit
