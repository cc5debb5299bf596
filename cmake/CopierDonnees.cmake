# cmake -DSOURCE=<data> -DDESTINATION=<bin> -P CopierDonnees.cmake: the program's own data files
# next to the programs, without the authors' sources of the texts and manuals (data/textes,
# data/manuels), which the build turns into the RTF text files and the PDF manuals instead.
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN textes EXCLUDE PATTERN manuels EXCLUDE)
