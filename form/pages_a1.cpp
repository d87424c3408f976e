// form/pages_a1: labels and fields of the section A pages of the subject, financing, taxes, neighbourhood, site and improvements.
#include "form/pages.h"

namespace form {

// Labels: row, column, text, colour. Fields: prompt row, prompt column, prompt,
// type byte, value row, value column, length, colour byte, extra (see pages.h).

// AA-1 Subject Information, frame rows 3-21
const label aa1_labels[9] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Subject Information ***", 0},
    {6, 16, "homeowner", 1},
    {6, 30, "tenant", 1},
    {6, 41, "vacant", 1},
    {19, 33, "Fee", 1},
    {19, 41, "PUD", 1},
    {19, 49, "*Condominium", 1},
    {19, 66, "Leasehold", 1},
};

// A choice head has type 0x02 and counts in extra the 0x04 option records that follow it:
// Occupant, field 2, has extra 2 and owns fields 3 and 4; field 11 has extra 3 and owns 12 to 14.
// The head is itself the first box, so three occupants need an extra of 2. On a text record extra
// is no option count: Legal Description has 9, and a new head comes next. Each option word is a
// label two columns right of its box, so move the two together.
field_record aa1_fields[14] = {
    {5, 2, "Homeowner:", 0x00, 5, 13, 52, 0x06, 0},  // 1
    {6, 2, "Occupant:", 0x02, 6, 14, 1, 0x06, 2},  // 2
    {0, 0, "", 0x04, 6, 28, 1, 0x06, 0},  // 3
    {0, 0, "", 0x04, 6, 39, 1, 0x06, 0},  // 4
    {8, 2, "Property Address:", 0x00, 8, 20, 51, 0x06, 0},  // 5
    {9, 2, "City:", 0x00, 9, 8, 47, 0x06, 0},  // 6
    {10, 2, "County:", 0x00, 10, 10, 29, 0x06, 0},  // 7
    {11, 2, "State:", 0x00, 11, 9, 20, 0x06, 0},  // 8
    {11, 32, "Zip+4:", 0x00, 11, 39, 15, 0x06, 0},  // 9
    {13, 2, "Legal Description:", 0x00, 13, 21, 227, 0x06, 9},  // 10
    {19, 2, "Property Rights Appraised:", 0x02, 19, 31, 1, 0x06, 3},  // 11
    {0, 0, "", 0x04, 19, 39, 1, 0x06, 0},  // 12
    {0, 0, "", 0x04, 19, 47, 1, 0x06, 0},  // 13
    {0, 0, "", 0x04, 19, 64, 1, 0x06, 0},  // 14
};

// AA-2 Subject Information, frame rows 3-23
const label aa2_labels[9] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Subject Information ***", 0},
    {13, 13, "(", 1},
    {13, 17, ")", 1},
    {15, 48, "Yes", 1},
    {15, 56, "No", 1},
    {16, 22, "$", 1},
    {22, 22, "(", 1},
    {22, 26, ")", 1},
};

// A telephone number is two records that repeat the same prompt at the same place: three
// characters at column 14, between the bracket labels at columns 13 and 17, then twelve at column
// 18. The agent's number on row 22 is built the same way around columns 22 and 26. The
// 91-character addresses are too long for the rest of their row, so rows 7 and 12 are left free
// below them. The dollar sign at column 22 is a label and not part of the price, which starts at
// column 23.
field_record aa2_fields[16] = {
    {5, 2, "Client/Contact:", 0x00, 5, 19, 52, 0x06, 0},  // 1
    {6, 2, "Address:", 0x00, 6, 19, 91, 0x06, 6},  // 2
    {8, 2, "Client File No.:", 0x00, 8, 19, 29, 0x06, 0},  // 3
    {10, 2, "Appraiser:", 0x00, 10, 14, 43, 0x06, 0},  // 4
    {11, 2, "Address:", 0x00, 11, 14, 91, 0x06, 7},  // 5
    {13, 2, "Phone #:", 0x00, 13, 14, 3, 0x06, 0},  // 6
    {13, 2, "Phone #:", 0x00, 13, 18, 12, 0x06, 0},  // 7
    {13, 34, "Appraiser File No.:", 0x00, 13, 54, 20, 0x06, 0},  // 8
    {15, 2, "Is the subject property currently listed?", 0x02, 15, 46, 1, 0x06, 1},  // 9
    {0, 0, "", 0x04, 15, 54, 1, 0x06, 0},  // 10
    {16, 2, "Current List Price:", 0x05, 16, 23, 15, 0x06, 0},  // 11
    {17, 2, "Agent:", 0x00, 17, 23, 30, 0x06, 0},  // 12
    {18, 2, "Listing Company:", 0x00, 18, 23, 63, 0x06, 1},  // 13
    {20, 2, "List Co./Address:", 0x00, 20, 23, 85, 0x06, 4},  // 14
    {22, 2, "Phone #:", 0x00, 22, 23, 3, 0x06, 0},  // 15
    {22, 2, "Phone #:", 0x00, 22, 27, 12, 0x06, 0},  // 16
};

// AB-1 Financing, frame rows 1-23
const label ab1_labels[7] = {
    {0, 11, form_title, 0},
    {1, 31, "*** Financing ***", 0},
    {2, 2, "Has the client specifically requested that you consider special financing", 4},
    {3, 61, "Yes", 1},
    {3, 69, "No", 1},
    {4, 2, "If yes, note who verified this information and describe which type (special", 4},
    {5, 2, "financing or an assumption), its terms, and discuss its impact on potential", 4},
};

// A question longer than one row is split: its leading rows are labels and its last row is the
// prompt of the field. The label on row 2 runs on into the prompt of field 1, and those on rows 4
// and 5 into the prompt of field 3, so reword them together. Long answers start on the row below
// the prompt. From column 14 to 79 a row holds 66 characters at most, so the 272 of field 3 need
// at least five rows, and rows 7 to 12 are free for them.
field_record ab1_fields[4] = {
    {3, 2, "or an assumable loan in the Most Probable Sales Price?", 0x02, 3, 59, 1, 0x06, 1},  // 1
    {0, 0, "", 0x04, 3, 67, 1, 0x06, 0},  // 2
    {6, 2, "purchasers and how it compares with the competing listings:", 0x00, 7, 14, 272, 0x06, 11},  // 3
    {13, 2, "Describe current financing and typically available interest rates and terms:", 0x00, 14, 14, 440, 0x06, 19},  // 4
};

// AC-1 Taxes and Assessments, frame rows 2-23
const label ac1_labels[5] = {
    {0, 11, form_title, 0},
    {1, 25, "*** Taxes and Assessments ***", 0},
    {5, 54, "Yes", 1},
    {5, 62, "No", 1},
    {14, 2, "List any special assessments (including municipal, Homeowner Association", 4},
};

// The tax amount and the period have the text type of the names on AA-1, not the 0x05 of the list
// price on AA-2. The two period fields share row 4: the first ends at column 38 (23 + 16 - 1),
// clear of the next prompt at column 42. The explanation starts on its own prompt row and has rows
// 6 to 13 before the label on row 14. That label is the first half of the question that the prompt
// of field 7 finishes, with the answer starting on row 16.
field_record ac1_fields[7] = {
    {3, 2, "What are the actual real estate taxes?", 0x00, 3, 41, 26, 0x06, 0},  // 1
    {4, 2, "Period covered from:", 0x00, 4, 23, 16, 0x06, 0},  // 2
    {4, 42, "to:", 0x00, 4, 46, 17, 0x06, 0},  // 3
    {5, 2, "Are taxes typical for the area and price range?", 0x02, 5, 52, 1, 0x06, 1},  // 4
    {0, 0, "", 0x04, 5, 60, 1, 0x06, 0},  // 5
    {6, 2, "If no, explain:", 0x00, 6, 18, 332, 0x06, 14},  // 6
    {15, 2, "dues, etc.) or additional encumbrances/liens (existing or pending):", 0x00, 16, 18, 310, 0x06, 13},  // 7
};

// AD-1 Neighborhood, frame rows 2-23
const label ad1_labels[48] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Neighborhood ***", 0},
    {3, 30, "Urban", 1},
    {3, 48, "Suburban", 1},
    {3, 66, "Rural", 1},
    {4, 30, "Over 75%", 1},
    {4, 48, "25% to 75%", 1},
    {4, 66, "Under 25%", 1},
    {5, 16, "Fully Dev.", 1},
    {5, 30, "Rapid", 1},
    {5, 48, "Steady", 1},
    {5, 66, "Slow", 1},
    {6, 30, "Increasing", 1},
    {6, 48, "Stable", 1},
    {6, 66, "Declining", 1},
    {7, 30, "Shortage", 1},
    {7, 48, "In Balance", 1},
    {7, 66, "Over Supply", 1},
    {8, 30, "Up to 120 Days", 1},
    {8, 48, "121 - 180 Days", 1},
    {8, 66, "Over 180 Days", 1},
    {10, 2, "Present Land Use:", 1},
    {10, 24, "%", 1},
    {10, 41, "%", 1},
    {10, 59, "%", 1},
    {10, 71, "%", 1},
    {11, 6, "%", 1},
    {11, 24, "%", 1},
    {11, 41, "%", 1},
    {11, 59, "%", 1},
    {13, 34, "Not Likely", 1},
    {13, 49, "Likely(*)", 1},
    {13, 63, "Taking Place(*)", 1},
    {16, 29, "Owner", 1},
    {16, 39, "Tenant", 1},
    {16, 57, "%", 1},
    {18, 20, "$", 1},
    {18, 38, "$", 1},
    {18, 65, "$", 1},
    {19, 32, "Yrs.", 1},
    {19, 50, "Yrs.", 1},
    {19, 75, "Yrs.", 1},
    {21, 32, "Yes", 1},
    {21, 39, "No", 1},
    {22, 37, "Yes", 1},
    {22, 44, "No", 1},
    {22, 68, "Yes", 1},
    {22, 75, "No", 1},
};

// Most rows are a head with its options, and Growth Rate is the longest with extra 3, fields 7 to
// 10; nav().before_options has nine places for such values. In the land use rows the prompt stands
// to the right of its value: three characters at column 21, a percent label at 24, then the prompt
// at 26. Field 27 is a percentage without a prompt, and field 28 beside it takes text. Fields 32
// and 33 go with the two choices marked (*) on row 13. The percent and dollar signs are labels
// placed next to the values.
field_record ad1_fields[48] = {
    {3, 2, "Location", 0x02, 3, 28, 1, 0x06, 2},  // 1
    {0, 0, "", 0x04, 3, 46, 1, 0x06, 0},  // 2
    {0, 0, "", 0x04, 3, 64, 1, 0x06, 0},  // 3
    {4, 2, "Built Up", 0x02, 4, 28, 1, 0x06, 2},  // 4
    {0, 0, "", 0x04, 4, 46, 1, 0x06, 0},  // 5
    {0, 0, "", 0x04, 4, 64, 1, 0x06, 0},  // 6
    {5, 2, "Growth Rate", 0x02, 5, 14, 1, 0x06, 3},  // 7
    {0, 0, "", 0x04, 5, 28, 1, 0x06, 0},  // 8
    {0, 0, "", 0x04, 5, 46, 1, 0x06, 0},  // 9
    {0, 0, "", 0x04, 5, 64, 1, 0x06, 0},  // 10
    {6, 2, "Property Values", 0x02, 6, 28, 1, 0x06, 2},  // 11
    {0, 0, "", 0x04, 6, 46, 1, 0x06, 0},  // 12
    {0, 0, "", 0x04, 6, 64, 1, 0x06, 0},  // 13
    {7, 2, "Demand/Supply", 0x02, 7, 28, 1, 0x06, 2},  // 14
    {0, 0, "", 0x04, 7, 46, 1, 0x06, 0},  // 15
    {0, 0, "", 0x04, 7, 64, 1, 0x06, 0},  // 16
    {8, 2, "Marketing Time", 0x02, 8, 28, 1, 0x06, 2},  // 17
    {0, 0, "", 0x04, 8, 46, 1, 0x06, 0},  // 18
    {0, 0, "", 0x04, 8, 64, 1, 0x06, 0},  // 19
    {10, 26, "1 Family", 0x05, 10, 21, 3, 0x06, 0},  // 20
    {10, 43, "2-4 Family", 0x05, 10, 38, 3, 0x06, 0},  // 21
    {10, 61, "Apts.", 0x05, 10, 56, 3, 0x06, 0},  // 22
    {10, 73, "Condo.", 0x05, 10, 68, 3, 0x06, 0},  // 23
    {11, 8, "Commercial", 0x05, 11, 3, 3, 0x06, 0},  // 24
    {11, 26, "Industrial", 0x05, 11, 21, 3, 0x06, 0},  // 25
    {11, 43, "Vacant", 0x05, 11, 38, 3, 0x06, 0},  // 26
    {0, 0, "", 0x05, 11, 56, 3, 0x06, 0},  // 27
    {0, 0, "", 0x00, 11, 61, 15, 0x06, 0},  // 28
    {13, 2, "Change in Present Land Use:", 0x02, 13, 32, 1, 0x06, 2},  // 29
    {0, 0, "", 0x04, 13, 47, 1, 0x06, 0},  // 30
    {0, 0, "", 0x04, 13, 61, 1, 0x06, 0},  // 31
    {14, 31, "(*)From:", 0x00, 14, 40, 16, 0x06, 0},  // 32
    {14, 58, "To:", 0x00, 14, 62, 15, 0x06, 0},  // 33
    {16, 2, "Predominant Occupancy:", 0x02, 16, 27, 1, 0x06, 1},  // 34
    {0, 0, "", 0x04, 16, 37, 1, 0x06, 0},  // 35
    {16, 59, "Vacant", 0x05, 16, 48, 9, 0x06, 0},  // 36
    {18, 2, "S.F. Price Range:", 0x05, 18, 21, 10, 0x06, 0},  // 37
    {18, 34, "to:", 0x05, 18, 39, 10, 0x06, 0},  // 38
    {18, 52, "Predominant:", 0x05, 18, 66, 10, 0x06, 0},  // 39
    {19, 2, "Single Family Age:", 0x05, 19, 21, 10, 0x06, 0},  // 40
    {19, 37, "to:", 0x05, 19, 41, 8, 0x06, 0},  // 41
    {19, 56, "Predominant:", 0x05, 19, 69, 5, 0x06, 0},  // 42
    {21, 2, "New Construction Activity:", 0x02, 21, 30, 1, 0x06, 1},  // 43
    {0, 0, "", 0x04, 21, 37, 1, 0x06, 0},  // 44
    {22, 2, "If yes, are incentives offered?", 0x02, 22, 35, 1, 0x06, 1},  // 45
    {0, 0, "", 0x04, 22, 42, 1, 0x06, 0},  // 46
    {22, 49, "REO Competition?", 0x02, 22, 66, 1, 0x06, 1},  // 47
    {0, 0, "", 0x04, 22, 73, 1, 0x06, 0},  // 48
};

// AD-2 Neighborhood, frame rows 3-19
const label ad2_labels[6] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Neighborhood ***", 0},
    {5, 46, "Good", 1},
    {5, 52, "Avg.", 1},
    {5, 58, "Fair", 1},
    {5, 64, "Poor", 1},
};

// Twelve ratings of four records each, so the head on row r is field 4 * (r - 6) + 1: Convenience
// to Schools on row 9 is field 13. These heads have type 0x03, and their length is not 1 but the
// span of the whole row of boxes: columns 47 to 65 make 19. The boxes stand six columns apart, so
// moving or adding one changes that length as well as extra. The headings Good to Poor are labels
// on row 5, each starting one column left of its boxes.
field_record ad2_fields[48] = {
    {6, 2, "Employment Stability", 0x03, 6, 47, 19, 0x06, 3},  // 1
    {0, 0, "", 0x04, 6, 53, 1, 0x06, 0},  // 2
    {0, 0, "", 0x04, 6, 59, 1, 0x06, 0},  // 3
    {0, 0, "", 0x04, 6, 65, 1, 0x06, 0},  // 4
    {7, 2, "Convenience to Employment", 0x03, 7, 47, 19, 0x06, 3},  // 5
    {0, 0, "", 0x04, 7, 53, 1, 0x06, 0},  // 6
    {0, 0, "", 0x04, 7, 59, 1, 0x06, 0},  // 7
    {0, 0, "", 0x04, 7, 65, 1, 0x06, 0},  // 8
    {8, 2, "Convenience to Shopping", 0x03, 8, 47, 19, 0x06, 3},  // 9
    {0, 0, "", 0x04, 8, 53, 1, 0x06, 0},  // 10
    {0, 0, "", 0x04, 8, 59, 1, 0x06, 0},  // 11
    {0, 0, "", 0x04, 8, 65, 1, 0x06, 0},  // 12
    {9, 2, "Convenience to Schools", 0x03, 9, 47, 19, 0x06, 3},  // 13
    {0, 0, "", 0x04, 9, 53, 1, 0x06, 0},  // 14
    {0, 0, "", 0x04, 9, 59, 1, 0x06, 0},  // 15
    {0, 0, "", 0x04, 9, 65, 1, 0x06, 0},  // 16
    {10, 2, "Adequacy of Public Trans.", 0x03, 10, 47, 19, 0x06, 3},  // 17
    {0, 0, "", 0x04, 10, 53, 1, 0x06, 0},  // 18
    {0, 0, "", 0x04, 10, 59, 1, 0x06, 0},  // 19
    {0, 0, "", 0x04, 10, 65, 1, 0x06, 0},  // 20
    {11, 2, "Recreational Facilities", 0x03, 11, 47, 19, 0x06, 3},  // 21
    {0, 0, "", 0x04, 11, 53, 1, 0x06, 0},  // 22
    {0, 0, "", 0x04, 11, 59, 1, 0x06, 0},  // 23
    {0, 0, "", 0x04, 11, 65, 1, 0x06, 0},  // 24
    {12, 2, "Adequacy of Utilities", 0x03, 12, 47, 19, 0x06, 3},  // 25
    {0, 0, "", 0x04, 12, 53, 1, 0x06, 0},  // 26
    {0, 0, "", 0x04, 12, 59, 1, 0x06, 0},  // 27
    {0, 0, "", 0x04, 12, 65, 1, 0x06, 0},  // 28
    {13, 2, "Property Compatibility", 0x03, 13, 47, 19, 0x06, 3},  // 29
    {0, 0, "", 0x04, 13, 53, 1, 0x06, 0},  // 30
    {0, 0, "", 0x04, 13, 59, 1, 0x06, 0},  // 31
    {0, 0, "", 0x04, 13, 65, 1, 0x06, 0},  // 32
    {14, 2, "Protection from Detrimental Conds.", 0x03, 14, 47, 19, 0x06, 3},  // 33
    {0, 0, "", 0x04, 14, 53, 1, 0x06, 0},  // 34
    {0, 0, "", 0x04, 14, 59, 1, 0x06, 0},  // 35
    {0, 0, "", 0x04, 14, 65, 1, 0x06, 0},  // 36
    {15, 2, "Police and Fire Protection", 0x03, 15, 47, 19, 0x06, 3},  // 37
    {0, 0, "", 0x04, 15, 53, 1, 0x06, 0},  // 38
    {0, 0, "", 0x04, 15, 59, 1, 0x06, 0},  // 39
    {0, 0, "", 0x04, 15, 65, 1, 0x06, 0},  // 40
    {16, 2, "General Appearance of Properties", 0x03, 16, 47, 19, 0x06, 3},  // 41
    {0, 0, "", 0x04, 16, 53, 1, 0x06, 0},  // 42
    {0, 0, "", 0x04, 16, 59, 1, 0x06, 0},  // 43
    {0, 0, "", 0x04, 16, 65, 1, 0x06, 0},  // 44
    {17, 2, "Appeal to Market", 0x03, 17, 47, 19, 0x06, 3},  // 45
    {0, 0, "", 0x04, 17, 53, 1, 0x06, 0},  // 46
    {0, 0, "", 0x04, 17, 59, 1, 0x06, 0},  // 47
    {0, 0, "", 0x04, 17, 65, 1, 0x06, 0},  // 48
};

// AD-3 Neighborhood, frame rows 2-22
const label ad3_labels[3] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Neighborhood ***", 0},
    {3, 2, "Comment on the immediate neighborhood including all factors, favorable or", 4},
};

// The whole page is one text field of 759 characters, starting on the row below its prompt. From
// column 16 to 79 a row holds 64 characters at most, so the text needs at least twelve rows, and
// rows 6 to 21 lie above the frame's bottom row 22. With a single field the page-end range is at
// most 0 to 1, so any digit answer leads back to it: 9 * 1 / 10 is 0.
field_record ad3_fields[1] = {
    {5, 2, "schools, view, external obsolescence):", 0x00, 6, 16, 759, 0x06, 29},  // 1
};

// AD-4 Neighborhood, frame rows 3-13
const label ad4_labels[2] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Neighborhood ***", 0},
};

// The record has the empty prompt at 0, 0 that option records use, but its type 0x00 makes it a
// text field of its own. It holds 384 characters, which at 64 a row from column 16 need at least
// six rows; rows 4 to 12 lie above the frame's bottom row 13. Apart from the title lines the page
// has no labels, so nothing on it says what the text is about.
field_record ad4_fields[1] = {
    {0, 0, "", 0x00, 4, 16, 384, 0x06, 16},  // 1
};

// AE-1 Site, frame rows 1-23
const label ae1_labels[21] = {
    {0, 11, form_title, 0},
    {1, 34, "*** Site ***", 0},
    {3, 29, "Sq.Ft. or", 1},
    {3, 42, "Acres", 1},
    {5, 28, "do", 1},
    {5, 35, "do not conform to zoning regulations.", 1},
    {6, 28, "Present Use", 1},
    {6, 44, "Other", 1},
    {9, 13, "Public", 1},
    {9, 23, "Other", 1},
    {9, 46, "OFF-SITE IMPROVEMENTS", 1},
    {10, 57, "Public", 1},
    {10, 68, "Private", 1},
    {12, 57, "Public", 1},
    {12, 68, "Private", 1},
    {14, 17, "Elect.", 1},
    {14, 28, "Tel.", 1},
    {21, 71, "No", 1},
    {21, 76, "Yes", 1},
    {22, 46, "Yes", 1},
    {22, 54, "No", 1},
};

// Each utility is two records with one prompt: a box at column 15 and a twelve-character text at
// column 20. Site Area likewise pairs a figure with the choice of unit. The order in the array
// goes down the left column, fields 12 to 21, before the right one, 22 to 30, and it is this
// order, not the screen row, that digits at the page end count in. On row 21 the head, field 36,
// stands for No and its option for Yes, the reverse of row 22, so code reading these answers must
// not assume that the head means Yes.
field_record ae1_fields[39] = {
    {2, 2, "Dimensions:", 0x00, 2, 14, 52, 0x06, 0},  // 1
    {3, 2, "Site Area:", 0x00, 3, 13, 11, 0x06, 0},  // 2
    {3, 2, "Site Area:", 0x02, 3, 27, 1, 0x06, 1},  // 3
    {0, 0, "", 0x04, 3, 40, 1, 0x06, 0},  // 4
    {3, 56, "Corner Lot", 0x01, 3, 54, 1, 0x06, 0},  // 5
    {4, 2, "Zoning Classification:", 0x00, 4, 25, 40, 0x06, 0},  // 6
    {5, 2, "Present Improvements:", 0x02, 5, 26, 1, 0x06, 1},  // 7
    {0, 0, "", 0x04, 5, 33, 1, 0x06, 0},  // 8
    {6, 2, "Highest and Best Use:", 0x02, 6, 26, 1, 0x06, 1},  // 9
    {0, 0, "", 0x04, 6, 42, 1, 0x06, 0},  // 10
    {7, 2, "(specify other):", 0x00, 7, 19, 60, 0x06, 0},  // 11
    {10, 2, "Electric", 0x01, 10, 15, 1, 0x06, 0},  // 12
    {10, 2, "Electric", 0x00, 10, 20, 12, 0x06, 0},  // 13
    {11, 2, "Gas", 0x01, 11, 15, 1, 0x06, 0},  // 14
    {11, 2, "Gas", 0x00, 11, 20, 12, 0x06, 0},  // 15
    {12, 2, "Water", 0x01, 12, 15, 1, 0x06, 0},  // 16
    {12, 2, "Water", 0x00, 12, 20, 12, 0x06, 0},  // 17
    {13, 2, "San. Sewer", 0x01, 13, 15, 1, 0x06, 0},  // 18
    {13, 2, "San. Sewer", 0x00, 13, 20, 12, 0x06, 0},  // 19
    {14, 2, "Undergrnd.", 0x02, 14, 15, 1, 0x06, 1},  // 20
    {0, 0, "", 0x04, 14, 26, 1, 0x06, 0},  // 21
    {10, 37, "Street Access:", 0x02, 10, 55, 1, 0x06, 1},  // 22
    {0, 0, "", 0x04, 10, 66, 1, 0x06, 0},  // 23
    {11, 37, "Surface:", 0x00, 11, 46, 22, 0x06, 0},  // 24
    {12, 37, "Maintenance:", 0x02, 12, 55, 1, 0x06, 1},  // 25
    {0, 0, "", 0x04, 12, 66, 1, 0x06, 0},  // 26
    {13, 42, "Storm Sewer", 0x01, 13, 40, 1, 0x06, 0},  // 27
    {13, 57, "Curb/Gutter", 0x01, 13, 55, 1, 0x06, 0},  // 28
    {14, 42, "Sidewalk", 0x01, 14, 40, 1, 0x06, 0},  // 29
    {14, 57, "Street Lights", 0x01, 14, 55, 1, 0x06, 0},  // 30
    {16, 2, "Topo", 0x00, 16, 11, 41, 0x06, 0},  // 31
    {17, 2, "Size", 0x00, 17, 11, 41, 0x06, 0},  // 32
    {18, 2, "Shape", 0x00, 18, 11, 41, 0x06, 0},  // 33
    {19, 2, "View", 0x00, 19, 11, 41, 0x06, 0},  // 34
    {20, 2, "Drainage", 0x00, 20, 11, 41, 0x06, 0},  // 35
    {21, 2, "Is property located in a HUD Identified Special Flood Hazard Area?", 0x02, 21, 69, 1, 0x06, 1},  // 36
    {0, 0, "", 0x04, 21, 74, 1, 0x06, 0},  // 37
    {22, 2, "Is property size atypical for the area?", 0x02, 22, 44, 1, 0x06, 1},  // 38
    {0, 0, "", 0x04, 22, 52, 1, 0x06, 0},  // 39
};

// AE-2 Site, frame rows 2-20
const label ae2_labels[3] = {
    {0, 11, form_title, 0},
    {1, 34, "*** Site ***", 0},
    {4, 2, "Comments (favorable or unfavorable, including any apparent adverse", 4},
};

// The prompt on row 5 finishes the sentence that the label on row 4 begins, so the two are changed
// together. The answer of 607 characters starts on row 6; at 64 characters a row from column 16 it
// needs at least ten rows, and rows 6 to 19 lie above the frame's bottom row 20. A longer text or
// a lower start has to be checked against that frame.
field_record ae2_fields[1] = {
    {5, 2, "easements, encroachments or other adverse conditions):", 0x00, 6, 16, 607, 0x06, 26},  // 1
};

// AF-1 Improvements, frame rows 1-23
const label af1_labels[13] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Improvements ***", 0},
    {2, 24, "Under Const.", 1},
    {3, 2, "Yrs.", 1},
    {8, 48, "None", 1},
    {11, 46, "Insulation", 1},
    {12, 19, "Screens", 1},
    {12, 31, "Combo.", 1},
    {13, 27, "BASEMENT", 0},
    {14, 27, "Bsmt.", 1},
    {14, 47, "Sq.Ft.", 1},
    {14, 58, "%", 1},
    {22, 2, "Evid. of:", 1},
};

// The array follows the blocks of the form rather than the rows: the basement, fields 24 to 32, is
// finished before Foundation Walls goes back up to row 16. Field 12 is the box beside the label
// None, so a mark there goes with None, while field 13 under the same prompt describes the
// gutters. The insulation boxes, fields 18 to 22, are single 0x01 records and not a head with
// options, so nothing in the table ties None to the others. Storm Sash is a real choice, extra 2
// with fields 16 and 17.
field_record af1_fields[39] = {
    {2, 4, "Existing Const.", 0x02, 2, 2, 1, 0x06, 1},  // 1
    {0, 0, "", 0x04, 2, 22, 1, 0x06, 0},  // 2
    {3, 7, "Actual:", 0x05, 3, 15, 4, 0x06, 0},  // 3
    {3, 22, "Effective:", 0x05, 3, 33, 4, 0x06, 0},  // 4
    {3, 40, "to:", 0x05, 3, 44, 4, 0x06, 0},  // 5
    {2, 53, "No. Units:", 0x0D, 2, 66, 5, 0x06, 0},  // 6
    {3, 53, "No. Stories:", 0x0D, 3, 67, 4, 0x06, 0},  // 7
    {5, 2, "Type", 0x00, 6, 2, 19, 0x06, 0},  // 8
    {5, 26, "Design", 0x00, 6, 26, 16, 0x06, 0},  // 9
    {5, 47, "Exterior Walls", 0x00, 6, 47, 21, 0x06, 0},  // 10
    {8, 2, "Roof Material", 0x00, 9, 2, 16, 0x06, 0},  // 11
    {8, 26, "Gutters and Dnspts.", 0x01, 8, 46, 1, 0x06, 0},  // 12
    {8, 26, "Gutters and Dnspts.", 0x00, 9, 26, 23, 0x06, 0},  // 13
    {11, 2, "Window (type):", 0x00, 11, 17, 23, 0x06, 0},  // 14
    {12, 4, "Storm Sash", 0x02, 12, 2, 1, 0x06, 2},  // 15
    {0, 0, "", 0x04, 12, 17, 1, 0x06, 0},  // 16
    {0, 0, "", 0x04, 12, 29, 1, 0x06, 0},  // 17
    {11, 63, "None", 0x01, 11, 61, 1, 0x06, 0},  // 18
    {11, 72, "Floor", 0x01, 11, 70, 1, 0x06, 0},  // 19
    {12, 51, "Ceiling", 0x01, 12, 49, 1, 0x06, 0},  // 20
    {12, 63, "Roof", 0x01, 12, 61, 1, 0x06, 0},  // 21
    {12, 72, "Wall", 0x01, 12, 70, 1, 0x06, 0},  // 22
    {14, 4, "Manufactured Housing", 0x01, 14, 2, 1, 0x06, 0},  // 23
    {14, 33, "Area:", 0x05, 14, 39, 6, 0x06, 0},  // 24
    {14, 60, "Finished", 0x05, 14, 54, 3, 0x06, 0},  // 25
    {15, 29, "Outside Entrance", 0x01, 15, 27, 1, 0x06, 0},  // 26
    {15, 50, "Sump Pump", 0x01, 15, 48, 1, 0x06, 0},  // 27
    {16, 29, "Concrete Floor", 0x01, 16, 27, 1, 0x06, 0},  // 28
    {16, 50, "Floor Drain", 0x01, 16, 48, 1, 0x06, 0},  // 29
    {18, 27, "Finished Ceiling:", 0x00, 18, 44, 34, 0x06, 0},  // 30
    {19, 27, "Finished Walls:", 0x00, 19, 44, 34, 0x06, 0},  // 31
    {20, 27, "Finished Floor:", 0x00, 20, 44, 34, 0x06, 0},  // 32
    {16, 2, "Foundation Walls", 0x00, 17, 2, 22, 0x06, 0},  // 33
    {19, 4, "Slab on Grade", 0x01, 19, 2, 1, 0x06, 0},  // 34
    {20, 4, "Crawl Space", 0x01, 20, 2, 1, 0x06, 0},  // 35
    {22, 14, "Dampness", 0x01, 22, 12, 1, 0x06, 0},  // 36
    {22, 26, "Termites", 0x01, 22, 24, 1, 0x06, 0},  // 37
    {22, 38, "Struct. Settlement:", 0x01, 22, 36, 1, 0x06, 0},  // 38
    {22, 38, "Struct. Settlement:", 0x00, 22, 58, 21, 0x06, 0},  // 39
};

// AF-2 Improvements, frame rows 3-23
const label af2_labels[4] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Improvements ***", 0},
    {5, 2, "List any required inspections (e.g.,municipal, state, certificate of", 4},
    {13, 2, "List any recommended inspections and why (e.g. structural, mechanical,", 4},
};

// Both prompts finish a sentence begun by the label on the row above, rows 5 and 13. From column
// 15 to 79 a row holds 65 characters at most: the 241 of field 1 need at least four rows and have
// rows 7 to 12, and the 340 of field 2 need at least six and have rows 15 to 22. With two fields
// in the page-end range, digits 0 to 4 lead to the first and 5 to 9 to the second, since 4 * 2 /
// 10 is 0 and 5 * 2 / 10 is 1.
field_record af2_fields[2] = {
    {6, 2, "occupancy, federal, etc.):", 0x00, 7, 15, 241, 0x06, 10},  // 1
    {14, 2, "roof, etc.):", 0x00, 15, 15, 340, 0x06, 15},  // 2
};

// AF-3 Improvements, frame rows 3-18
const label af3_labels[9] = {
    {0, 11, form_title, 0},
    {1, 30, "*** Improvements ***", 0},
    {4, 2, "Has the owner secured the necessary permits for all additions", 4},
    {5, 24, "Yes", 1},
    {5, 32, "No", 1},
    {10, 29, "Yes", 1},
    {10, 37, "No", 1},
    {13, 34, "Yes", 1},
    {13, 42, "No", 1},
};

// Three yes/no questions, fields 1, 4 and 8, each with extra 1 and one option record for No. Field
// 10 also has an empty prompt and comes right after an option, but it is a text field: its type is
// 0x00, and the extra of field 8 covers field 9 only. Raising that extra would count the text as
// an option. No label describes field 10; its 72 characters from column 22 need two rows, 15 and
// 16, above the frame's bottom row 18. The 83 characters of field 3 likewise take rows 7 and 8.
field_record af3_fields[10] = {
    {5, 2, "and improvements:", 0x02, 5, 22, 1, 0x06, 1},  // 1
    {0, 0, "", 0x04, 5, 30, 1, 0x06, 0},  // 2
    {7, 2, "How was this verified?", 0x00, 7, 25, 83, 0x06, 3},  // 3
    {10, 2, "Construction Warranty:", 0x02, 10, 27, 1, 0x06, 1},  // 4
    {0, 0, "", 0x04, 10, 35, 1, 0x06, 0},  // 5
    {11, 2, "Name of Warranty Program:", 0x00, 11, 28, 27, 0x06, 0},  // 6
    {12, 2, "Warranty Coverage Expires:", 0x00, 12, 29, 13, 0x06, 0},  // 7
    {13, 2, "If yes, is it transferable?", 0x02, 13, 32, 1, 0x06, 1},  // 8
    {0, 0, "", 0x04, 13, 40, 1, 0x06, 0},  // 9
    {0, 0, "", 0x00, 15, 22, 72, 0x06, 2},  // 10
};

}  // namespace form
