#pragma once
// The addresses of the maker's web site that the program uses: the update check, the revisions
// page, the online help, the downloads list, the knowledge-base videos and the assistant's
// start page. Every base address is a setting and is empty until an administrator sets it;
// with an empty address nothing is sent and the action says so (Web_Address_Not_Set).
//
// Settings (SYS, texts, empty by default): WEB_BASE_ADDRESS (the site, ending in '/'),
// HELP_BASE_ADDRESS (the online help, ending in "/WebHelp/"), KNOWLEDGE_BASE_ADDRESS (the
// site that holds "/support/knowledge_base/"), DOWNLOADS_LIST_ADDRESS (the XML list).

#include <string>

std::string Web_Base_Address();
std::string Knowledge_Base_Address();
std::string Downloads_List_Address();
// The public catalogue of spatial reference systems the shapefile export points to (SYS
// SPATIAL_REFERENCE_CATALOGUE_ADDRESS); empty until set.
std::string Spatial_Reference_Catalogue_Address();

// Each answers the full address, or empty when its base address is not set.
std::string Version_Request_Address(const std::string& Query);
std::string Installer_Request_Address(const std::string& Query);
std::string Revisions_Page_Address();
std::string Knowledge_Base_Video_Address(const std::string& Video);
std::string Assistant_Start_Page_Address();
// The help centre's pages of the support site, and the folder of its knowledge-base documents.
std::string Advisor_Page_Address();
std::string Training_Index_Address();
std::string Knowledge_Base_Index_Address();
std::string Knowledge_Base_Documents_Address();

// "The web address SYS <Setting> is not set, so nothing was sent." for the action's message.
std::string Web_Address_Not_Set(const std::string& Setting);

// The status of an HTTP HEAD request that follows redirects, with the time-out for connecting
// and for the answer each; 0 on any error, for an address that is not http or https, and for
// an empty one, which sends nothing.
int Web_Head_Status(const std::string& Address, int Timeout_Ms = 5000);
// The page exists: Web_Head_Status answers 200 to 399.
bool Web_Page_Answers(const std::string& Address, int Timeout_Ms = 5000);

// Opens the address with the desktop's browser; an empty one shows Web_Address_Not_Set for
// the setting instead and answers false.
bool Open_Web_Address(const std::string& Address, const std::string& Setting);
