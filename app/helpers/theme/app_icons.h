#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

// Code points of the two bundled icon fonts, named after their glyphs: the
// outline set (lucide-static 0.482.0, family "lucide") and the line set
// (remixicon 4.7.0, family "remixicon"). Code points differ between versions
// of both fonts, so the fonts are pinned to these versions.

namespace OutlineIcons {
inline constexpr char16_t activity = 0xE038;  // 57400 activity: icons page
inline constexpr char16_t airplay = 0xE039;  // 57401 airplay: icons page
inline constexpr char16_t arrowDown = 0xE046;  // 57414 arrow-down: stat change icon (red pill)
inline constexpr char16_t arrowRight = 0xE04D;  // 57421 arrow-right: "Know more" pill
inline constexpr char16_t arrowUp = 0xE04E;  // 57422 arrow-up: stat change icon that gives the green pill
inline constexpr char16_t bell = 0xE05D;  // 57437 bell: reminder date
inline constexpr char16_t calendar = 0xE067;  // 57447 calendar: due date / calendar button
inline constexpr char16_t check = 0xE070;  // 57456 check: Success alert
inline constexpr char16_t chevronDown = 0xE071;  // 57457 chevron-down: menu-group / drop-down chevron
inline constexpr char16_t chevronLeft = 0xE072;  // 57458 chevron-left: carousel previous
inline constexpr char16_t chevronRight = 0xE073;  // 57459 chevron-right: breadcrumb separator / next chevron
inline constexpr char16_t chevronsLeft = 0xE076;  // 57462 chevrons-left: pagination previous
inline constexpr char16_t chevronsRight = 0xE077;  // 57463 chevrons-right: pagination next
inline constexpr char16_t circleX = 0xE088;  // 57480 circle-x: Danger alert
inline constexpr char16_t cloudRain = 0xE092;  // 57490 cloud-rain: side menu weather
inline constexpr char16_t contact = 0xE0A0;  // 57504 contact: suggest_update / contact_us
inline constexpr char16_t database = 0xE0B1;  // 57521 database: data_studio / get_training_data
inline constexpr char16_t download = 0xE0B6;  // 57526 download: download
inline constexpr char16_t ellipsis = 0xE0BA;  // 57530 ellipsis: file row action menu
inline constexpr char16_t ellipsisVertical = 0xE0BB;  // 57531 ellipsis-vertical: card menu button
inline constexpr char16_t eye = 0xE0BE;  // 57534 eye: view / password eye (shown)
inline constexpr char16_t eyeOff = 0xE0BF;  // 57535 eye-off: password eye (hidden)
inline constexpr char16_t file = 0xE0C4;  // 57540 file: user manual / file icon
inline constexpr char16_t frown = 0xE0E0;  // 57568 frown: icons page
inline constexpr char16_t gripVertical = 0xE0EE;  // 57582 grip-vertical: drag handle
inline constexpr char16_t heart = 0xE0F5;  // 57589 heart: icons page
inline constexpr char16_t house = 0xE0F8;  // 57592 house: Back to Home
inline constexpr char16_t image = 0xE0F9;  // 57593 image: train_cnn_model (image page)
inline constexpr char16_t info = 0xE0FE;  // 57598 info: Info alert / toast leading
inline constexpr char16_t link = 0xE107;  // 57607 link: web-site links
inline constexpr char16_t link2 = 0xE108;  // 57608 link-2: side menu links
inline constexpr char16_t list = 0xE10B;  // 57611 list: side menu groups business/learning/models
inline constexpr char16_t lock = 0xE10E;  // 57614 lock: password field prefix
inline constexpr char16_t logOut = 0xE111;  // 57617 log-out: sign-out button
inline constexpr char16_t mail = 0xE112;  // 57618 mail: email (and phone) field prefix
inline constexpr char16_t maximize = 0xE115;  // 57621 maximize: full-screen button otherwise
inline constexpr char16_t minimize = 0xE11D;  // 57629 minimize: full-screen button while full screen
inline constexpr char16_t moon = 0xE121;  // 57633 moon: theme toggle otherwise (light)
inline constexpr char16_t package = 0xE12C;  // 57644 package: pricing BASIC
inline constexpr char16_t paperclip = 0xE130;  // 57648 paperclip: chat composer attach
inline constexpr char16_t phoneCall = 0xE137;  // 57655 phone-call: chat header icon 1
inline constexpr char16_t plus = 0xE140;  // 57664 plus: create / add / generate
inline constexpr char16_t search = 0xE154;  // 57684 search: search field
inline constexpr char16_t send = 0xE155;  // 57685 send: chat send
inline constexpr char16_t settings = 0xE157;  // 57687 settings: account menu "faqs" entry
inline constexpr char16_t squarePen = 0xE175;  // 57717 square-pen: edit button
inline constexpr char16_t sun = 0xE17B;  // 57723 sun: theme toggle while theme is dark
inline constexpr char16_t table = 0xE180;  // 57728 table: projects statistic
inline constexpr char16_t trash2 = 0xE18D;  // 57741 trash-2: delete button
inline constexpr char16_t triangleAlert = 0xE192;  // 57746 triangle-alert: Warning alert
inline constexpr char16_t upload = 0xE19D;  // 57757 upload: train_supervised_model / predict / select data file
inline constexpr char16_t user = 0xE19E;  // 57758 user: my_account / profile
inline constexpr char16_t userCheck = 0xE19F;  // 57759 user-check: icons page
inline constexpr char16_t userMinus = 0xE1A0;  // 57760 user-minus: icons page
inline constexpr char16_t users = 0xE1A3;  // 57763 users: chat header icon 3 / stat change icon / Username prefix
inline constexpr char16_t video = 0xE1A4;  // 57764 video: chat header icon 2
inline constexpr char16_t x = 0xE1B1;  // 57777 x: close / remove
inline constexpr char16_t layoutDashboard = 0xE1C0;  // 57792 layout-dashboard: side menu "dashboard"
inline constexpr char16_t wallet = 0xE203;  // 57859 wallet: subscribe/top-up credits; empty expenses
inline constexpr char16_t personStanding = 0xE21D;  // 57885 person-standing: icons page
inline constexpr char16_t circleCheck = 0xE225;  // 57893 circle-check: wizard "Complete" step icon
inline constexpr char16_t handMetal = 0xE22B;  // 57899 hand-metal: icons page
inline constexpr char16_t listPlus = 0xE23E;  // 57918 list-plus: side menu request_service
inline constexpr char16_t clock3 = 0xE24F;  // 57935 clock-3: hourly forecast button
inline constexpr char16_t accessibility = 0xE296;  // 58006 accessibility: icons page
inline constexpr char16_t calendarCheck = 0xE2B6;  // 58038 calendar-check: date-of-birth calendar button
inline constexpr char16_t heartCrack = 0xE2D5;  // 58069 heart-crack: icons page
inline constexpr char16_t angry = 0xE2FB;  // 58107 angry: icons page
inline constexpr char16_t annoyed = 0xE2FC;  // 58108 annoyed: icons page
inline constexpr char16_t cog = 0xE30A;  // 58122 cog: pricing BUSINESS
inline constexpr char16_t fileImage = 0xE31C;  // 58140 file-image: side menu image_categories / images
inline constexpr char16_t folderUp = 0xE340;  // 58176 folder-up: file drop zone
inline constexpr char16_t userCog = 0xE345;  // 58181 user-cog: icons page
inline constexpr char16_t airVent = 0xE350;  // 58192 air-vent: icons page
inline constexpr char16_t handHelping = 0xE3BB;  // 58299 hand-helping: icons page
inline constexpr char16_t arrowUpWideNarrow = 0xE41F;  // 58399 arrow-up-wide-narrow: icons page
inline constexpr char16_t arrowUpZA = 0xE420;  // 58400 arrow-up-z-a: icons page
inline constexpr char16_t arrowDownToLine = 0xE459;  // 58457 arrow-down-to-line: Export button
inline constexpr char16_t userRound = 0xE46C;  // 58476 user-round: icons page
inline constexpr char16_t userRoundCheck = 0xE46D;  // 58477 user-round-check: icons page
inline constexpr char16_t userRoundMinus = 0xE46F;  // 58479 user-round-minus: icons page
inline constexpr char16_t userRoundPlus = 0xE470;  // 58480 user-round-plus: icons page
inline constexpr char16_t disc3 = 0xE498;  // 58520 disc-3: pricing DEVELOPER
inline constexpr char16_t listTodo = 0xE4C7;  // 58567 list-todo: side menu task_apps
inline constexpr char16_t arrowsUpFromLine = 0xE4D8;  // 58584 arrows-up-from-line: icons page
inline constexpr char16_t computer = 0xE4E8;  // 58600 computer: side menu my_servers
inline constexpr char16_t shoppingBasket = 0xE4EE;  // 58606 shopping-basket: ORDERS change icon
inline constexpr char16_t draftingCompass = 0xE52B;  // 58667 drafting-compass: icons page
inline constexpr char16_t messageCircleQuestion = 0xE56C;  // 58732 message-circle-question: notifications / faqs
inline constexpr char16_t aArrowDown = 0xE589;  // 58761 a-arrow-down: icons page
inline constexpr char16_t aArrowUp = 0xE58A;  // 58762 a-arrow-up: icons page
inline constexpr char16_t aLargeSmall = 0xE58B;  // 58763 a-large-small: icons page
inline constexpr char16_t ambulance = 0xE5BF;  // 58815 ambulance: icons page
inline constexpr char16_t images = 0xE5C8;  // 58824 images: cameras_cctv / image_categories stat
inline constexpr char16_t tableCellsMerge = 0xE5CB;  // 58827 table-cells-merge: side menu person_ai_assistant / predictions
inline constexpr char16_t tableCellsSplit = 0xE5CC;  // 58828 table-cells-split: side menu projects
inline constexpr char16_t bicepsFlexed = 0xE5EF;  // 58863 biceps-flexed: icons page
inline constexpr char16_t userPen = 0xE600;  // 58880 user-pen: icons page
}  // namespace OutlineIcons

namespace LineIcons {
inline constexpr char16_t accountBoxFill = 0xEA06;  // 59910 account-box-fill: icons page
inline constexpr char16_t addBoxFill = 0xEA0E;  // 59918 add-box-fill: icons page
inline constexpr char16_t addLine = 0xEA13;  // 59923 add-line: card minimise (minimised)
inline constexpr char16_t alertFill = 0xEA20;  // 59936 alert-fill: icons page
inline constexpr char16_t alertLine = 0xEA21;  // 59937 alert-line: "Spam" / Warning alert
inline constexpr char16_t alignCenter = 0xEA25;  // 59941 align-center: editor tool bar
inline constexpr char16_t alignJustify = 0xEA26;  // 59942 align-justify: editor tool bar
inline constexpr char16_t alignLeft = 0xEA27;  // 59943 align-left: editor tool bar
inline constexpr char16_t alignRight = 0xEA28;  // 59944 align-right: editor tool bar
inline constexpr char16_t appleLine = 0xEA40;  // 59968 apple-line: sample company logo 3
inline constexpr char16_t arrowDownFill = 0xEA4B;  // 59979 arrow-down-fill: icons page
inline constexpr char16_t arrowDownLine = 0xEA4C;  // 59980 arrow-down-line: "fall" glyph
inline constexpr char16_t arrowDownSFill = 0xEA4D;  // 59981 arrow-down-s-fill: drop-down arrow on "Create Now"
inline constexpr char16_t arrowGoBackLine = 0xEA58;  // 59992 arrow-go-back-line: editor undo
inline constexpr char16_t arrowGoForwardLine = 0xEA5A;  // 59994 arrow-go-forward-line: editor redo
inline constexpr char16_t arrowLeftFill = 0xEA5F;  // 59999 arrow-left-fill: icons page
inline constexpr char16_t arrowRightFill = 0xEA6B;  // 60011 arrow-right-fill: icons page
inline constexpr char16_t arrowRightSLine = 0xEA6E;  // 60014 arrow-right-s-line: grey right arrow on card
inline constexpr char16_t arrowUpCircleFill = 0xEA71;  // 60017 arrow-up-circle-fill: icons page
inline constexpr char16_t arrowUpCircleLine = 0xEA72;  // 60018 arrow-up-circle-line: Growth stat
inline constexpr char16_t arrowUpFill = 0xEA75;  // 60021 arrow-up-fill: icons page
inline constexpr char16_t arrowUpLine = 0xEA76;  // 60022 arrow-up-line: "rise" glyph
inline constexpr char16_t articleLine = 0xEA7E;  // 60030 article-line: mailbox "Draft"
inline constexpr char16_t atLine = 0xEA83;  // 60035 at-line: "change icon" rating glyph
inline constexpr char16_t bankFill = 0xEA93;  // 60051 bank-fill: icons page
inline constexpr char16_t bitCoinLine = 0xEAC6;  // 60102 bit-coin-line: Revenue stat
inline constexpr char16_t bold = 0xEAD1;  // 60113 bold: editor tool bar
inline constexpr char16_t briefcase4Line = 0xEAF1;  // 60145 briefcase-4-line: project tag
inline constexpr char16_t building2Line = 0xEB09;  // 60169 building-2-line: business card / City field
inline constexpr char16_t building3Line = 0xEB0B;  // 60171 building-3-line: State field
inline constexpr char16_t buildingFill = 0xEB0E;  // 60174 building-fill: icons page
inline constexpr char16_t checkDoubleLine = 0xEB79;  // 60281 check-double-line: plan feature check
inline constexpr char16_t checkLine = 0xEB7B;  // 60283 check-line: Success Alert modal
inline constexpr char16_t closeCircleLine = 0xEB97;  // 60311 close-circle-line: Danger/Pink/Purple Alert modal
inline constexpr char16_t closeLine = 0xEB99;  // 60313 close-line: card close
inline constexpr char16_t dashboard2Line = 0xEC10;  // 60432 dashboard-2-line: Conversation stat
inline constexpr char16_t deleteBin2Line = 0xEC1E;  // 60446 delete-bin-2-line: remove / delete control
inline constexpr char16_t deleteBin5Line = 0xEC24;  // 60452 delete-bin-5-line: "Deleted File" / Remove
inline constexpr char16_t deleteBin6Line = 0xEC26;  // 60454 delete-bin-6-line: Delete
inline constexpr char16_t deleteBinLine = 0xEC2A;  // 60458 delete-bin-line: mailbox "Trash" / delete
inline constexpr char16_t discussLine = 0xEC3A;  // 60474 discuss-line: comments
inline constexpr char16_t donutChartLine = 0xEC42;  // 60482 donut-chart-line: GROWTH / revenue figures
inline constexpr char16_t download2Line = 0xEC54;  // 60500 download-2-line: attachment download
inline constexpr char16_t downloadLine = 0xEC5A;  // 60506 download-line: Download
inline constexpr char16_t driveLine = 0xEC66;  // 60518 drive-line: cloud storage service 1 / sample logo
inline constexpr char16_t dropboxLine = 0xEC6C;  // 60524 dropbox-line: cloud storage service 2
inline constexpr char16_t editBoxLine = 0xEC82;  // 60546 edit-box-line: Edit
inline constexpr char16_t exchangeDollarLine = 0xECA9;  // 60585 exchange-dollar-line: Revenue stat
inline constexpr char16_t facebookCircleFill = 0xECBA;  // 60602 facebook-circle-fill: social button 1 (blue)
inline constexpr char16_t file2Line = 0xECC3;  // 60611 file-2-line: File
inline constexpr char16_t fileAddLine = 0xECC9;  // 60617 file-add-line: "Create Now"
inline constexpr char16_t fileList3Line = 0xECEF;  // 60655 file-list-3-line: Document
inline constexpr char16_t filePdfLine = 0xECFD;  // 60669 file-pdf-line: pdf file
inline constexpr char16_t fileZipLine = 0xED1F;  // 60703 file-zip-line: zip file
inline constexpr char16_t folder2Line = 0xED52;  // 60754 folder-2-line: mail toolbar folder menu button
inline constexpr char16_t folder5Line = 0xED58;  // 60760 folder-5-line: Folder
inline constexpr char16_t foldersLine = 0xED8A;  // 60810 folders-line: "MyFiles"
inline constexpr char16_t githubFill = 0xEDCA;  // 60874 github-fill: social button 4 (grey)
inline constexpr char16_t googleFill = 0xEDD4;  // 60884 google-fill: social button 2 (red)
inline constexpr char16_t governmentFill = 0xEDD8;  // 60888 government-fill: icons page
inline constexpr char16_t gridFill = 0xEDDE;  // 60894 grid-fill: view toggle value 1
inline constexpr char16_t groupLine = 0xEDE3;  // 60899 group-line: CUSTOMER stat
inline constexpr char16_t h1 = 0xEDE6;  // 60902 h-1: editor heading 1
inline constexpr char16_t h2 = 0xEDE7;  // 60903 h-2: editor heading 2
inline constexpr char16_t heartFill = 0xEE0E;  // 60942 heart-fill: rating active/half heart
inline constexpr char16_t heartLine = 0xEE0F;  // 60943 heart-line: rating inactive heart
inline constexpr char16_t home4Line = 0xEE1D;  // 60957 home-4-line: Back to Home
inline constexpr char16_t home5Line = 0xEE1F;  // 60959 home-5-line: breadcrumb home icon
inline constexpr char16_t homeFill = 0xEE26;  // 60966 home-fill: icons page
inline constexpr char16_t hospitalFill = 0xEE36;  // 60982 hospital-fill: icons page
inline constexpr char16_t inboxArchiveFill = 0xEE4C;  // 61004 inbox-archive-fill: icons page
inline constexpr char16_t inboxArchiveLine = 0xEE4D;  // 61005 inbox-archive-line: mail toolbar archive
inline constexpr char16_t inboxFill = 0xEE4E;  // 61006 inbox-fill: icons page
inline constexpr char16_t inboxLine = 0xEE4F;  // 61007 inbox-line: mailbox "Inbox"
inline constexpr char16_t inboxUnarchiveFill = 0xEE50;  // 61008 inbox-unarchive-fill: icons page
inline constexpr char16_t informationLine = 0xEE59;  // 61017 information-line: Info Alert modal
inline constexpr char16_t italic = 0xEE6B;  // 61035 italic: editor tool bar
inline constexpr char16_t lifebuoyLine = 0xEEA5;  // 61093 lifebuoy-line: sample company logo 4
inline constexpr char16_t lineChartLine = 0xEEAB;  // 61099 line-chart-line: Growth stat
inline constexpr char16_t linkM = 0xEEAF;  // 61103 link-m: Get Sharable Link
inline constexpr char16_t listOrdered = 0xEEBB;  // 61115 list-ordered: editor numbered list
inline constexpr char16_t listUnordered = 0xEEBE;  // 61118 list-unordered: view toggle value 0
inline constexpr char16_t loginBoxLine = 0xEED4;  // 61140 login-box-line: sign-in (login) button
inline constexpr char16_t logoutCircleLine = 0xEEDC;  // 61148 logout-circle-line: Leave
inline constexpr char16_t mailAddFill = 0xEEEB;  // 61163 mail-add-fill: icons page
inline constexpr char16_t mailCheckFill = 0xEEED;  // 61165 mail-check-fill: icons page
inline constexpr char16_t mailCloseFill = 0xEEEF;  // 61167 mail-close-fill: icons page
inline constexpr char16_t mailDownloadFill = 0xEEF1;  // 61169 mail-download-fill: icons page
inline constexpr char16_t mailFill = 0xEEF3;  // 61171 mail-fill: icons page
inline constexpr char16_t mailForbidFill = 0xEEF4;  // 61172 mail-forbid-fill: icons page
inline constexpr char16_t mailLockFill = 0xEEF7;  // 61175 mail-lock-fill: icons page
inline constexpr char16_t mailSendLine = 0xEEFC;  // 61180 mail-send-line: mailbox "Sent Mail"
inline constexpr char16_t mailSettingsFill = 0xEEFD;  // 61181 mail-settings-fill: icons page
inline constexpr char16_t mailStarFill = 0xEEFF;  // 61183 mail-star-fill: icons page
inline constexpr char16_t mailUnreadFill = 0xEF01;  // 61185 mail-unread-fill: icons page
inline constexpr char16_t mailVolumeFill = 0xEF03;  // 61187 mail-volume-fill: icons page
inline constexpr char16_t messengerLine = 0xEF4A;  // 61258 messenger-line: sample company logo 2
inline constexpr char16_t moneyDollarCircleLine = 0xEF65;  // 61285 money-dollar-circle-line: REVENUE
inline constexpr char16_t moreLine = 0xEF79;  // 61305 more-line: "More" menu
inline constexpr char16_t paragraph = 0xEFC8;  // 61384 paragraph: editor plain paragraph
inline constexpr char16_t paypalLine = 0xEFDC;  // 61404 paypal-line: sample company logo 5
inline constexpr char16_t pencilLine = 0xEFE0;  // 61408 pencil-line: Rename
inline constexpr char16_t priceTag3Line = 0xF023;  // 61475 price-tag-3-line: mailbox "Important" / labels menu
inline constexpr char16_t printerLine = 0xF029;  // 61481 printer-line: Print
inline constexpr char16_t pulseLine = 0xF035;  // 61493 pulse-line: CONVERSATION stat
inline constexpr char16_t questionMark = 0xF046;  // 61510 question-mark: FAQ "Do you need Support?"
inline constexpr char16_t refreshLine = 0xF064;  // 61540 refresh-line: card reload
inline constexpr char16_t replyLine = 0xF07A;  // 61562 reply-line: Reply
inline constexpr char16_t sendPlane2Line = 0xF0D8;  // 61656 send-plane-2-line: Send Message
inline constexpr char16_t settings5Line = 0xF0EA;  // 61674 settings-5-line: chat side-bar icon
inline constexpr char16_t shareForward2Fill = 0xF0F8;  // 61688 share-forward-2-fill: Forward
inline constexpr char16_t shareLine = 0xF0FE;  // 61694 share-line: Share
inline constexpr char16_t shoppingBasketLine = 0xF11C;  // 61724 shopping-basket-line: ORDERS stat
inline constexpr char16_t shoppingCart2Line = 0xF11E;  // 61726 shopping-cart-2-line: Order stat
inline constexpr char16_t spam2Line = 0xF169;  // 61801 spam-2-line: mail toolbar spam
inline constexpr char16_t starFill = 0xF186;  // 61830 star-fill: rating active star
inline constexpr char16_t starHalfLine = 0xF188;  // 61832 star-half-line: rating half star
inline constexpr char16_t starLine = 0xF18B;  // 61835 star-line: "Starred" / rating inactive star
inline constexpr char16_t storeFill = 0xF1A8;  // 61864 store-fill: icons page
inline constexpr char16_t subtractLine = 0xF1AF;  // 61871 subtract-line: card minimise (open)
inline constexpr char16_t timeLine = 0xF20F;  // 61967 time-line: "Recent" / downtime FAQ
inline constexpr char16_t twitterFill = 0xF23A;  // 62010 twitter-fill: social button 3 (light blue)
inline constexpr char16_t underline = 0xF244;  // 62020 underline: editor tool bar
inline constexpr char16_t uploadLine = 0xF250;  // 62032 upload-line: Choose File
inline constexpr char16_t user3Line = 0xF256;  // 62038 user-3-line: "Login as Individual" card
inline constexpr char16_t userAddLine = 0xF25E;  // 62046 user-add-line: Add People
inline constexpr char16_t userVoiceLine = 0xF27A;  // 62074 user-voice-line: "Share With Me" / Customer stat
inline constexpr char16_t vipDiamondLine = 0xF290;  // 62096 vip-diamond-line: FAQ "Why is the Site Down?"
inline constexpr char16_t wallet3Fill = 0xF2AB;  // 62123 wallet-3-fill: credits statistic
inline constexpr char16_t wallet3Line = 0xF2AC;  // 62124 wallet-3-line: BALANCE
inline constexpr char16_t cornerRightDownLine = 0xF30F;  // 62223 corner-right-down-line: "Customers" (danger colour)
inline constexpr char16_t cornerRightUpLine = 0xF311;  // 62225 corner-right-up-line: "Previous Week" (success colour)
inline constexpr char16_t edgeNewFill = 0xF31C;  // 62236 edge-new-fill: pricing PREMIUM
inline constexpr char16_t homeOfficeFill = 0xF334;  // 62260 home-office-fill: icons page
inline constexpr char16_t schoolFill = 0xF359;  // 62297 school-fill: icons page
inline constexpr char16_t aiGenerate = 0xF38C;  // 62348 ai-generate: task_apps / predictions statistic
inline constexpr char16_t tentFill = 0xF3DE;  // 62430 tent-fill: icons page
inline constexpr char16_t aiGenerate2 = 0xF5A8;  // 62888 ai-generate-2: models statistic
inline constexpr char16_t multiImageFill = 0xF5ED;  // 62957 multi-image-fill: images statistic
}  // namespace LineIcons

/// The code points for the views: AppIcons.outline.sun, AppIcons.line.starFill.
class AppIcons : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QVariantMap outline READ outline CONSTANT)
  Q_PROPERTY(QVariantMap line READ line CONSTANT)

 public:
  [[nodiscard]] static AppIcons* instance();
  static AppIcons* create(QQmlEngine*, QJSEngine*);
  [[nodiscard]] static QVariantMap outline();
  [[nodiscard]] static QVariantMap line();
  /// The code point of a glyph by its name in a set ("outline" or "line");
  /// 0, with a warning, for a name the set does not have.
  /// The sets "material" and "materialOutlined" are the Material icons by
  /// their names ("arrow_upward", "rocket_launch"), filled and outlined.
  Q_INVOKABLE static int glyph(const QString& name, const QString& set = QStringLiteral("outline"));
  /// The font family that draws a set (the Material fonts are registered
  /// when first named here or in glyph()).
  Q_INVOKABLE static QString family(const QString& set);
  [[nodiscard]] static bool isMaterialSet(const QString& set);

 private:
  explicit AppIcons(QObject* parent = nullptr);
};
