# cmake -DSOURCE=<data> -DDESTINATION=<bin> -P CopierDonnees.cmake: the program's own data files
# next to the programs, without the authors' sources of the texts (data/textes), which the
# build turns into the RTF text files instead.
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN textes EXCLUDE)
