BEGIN picLayer
      Picture=
      MarginTop=500
      MarginBottom=500
      MarginLeft=500
      MarginRight=500
      Width=11907
      Height=8000
      Landscape=False
END
BEGIN bar그리기(1)
      BarKind=EAN13
      BarData=880123456789
      BarText=True
      BarColor=0
      BarLeft=600
      BarTop=600
      BarWidth=2200
      BarHeight=1500
END
BEGIN bar그리기(2)
      BarKind=EAN8
      BarData=9638507
      BarText=True
      BarColor=255
      BarLeft=3200
      BarTop=600
      BarWidth=1600
      BarHeight=1200
END
BEGIN bar그리기(3)
      BarKind=CODE128
      BarData=Zephyra-2024
      BarText=True
      BarColor=0
      BarLeft=5200
      BarTop=600
      BarWidth=3000
      BarHeight=1200
END
BEGIN bar그리기(4)
      BarKind=QR
      BarData=가격 1,000원
      BarText=True
      BarColor=8388608
      BarLeft=8600
      BarTop=600
      BarWidth=1800
      BarHeight=1800
END
BEGIN bar그리기(5)
      BarKind=EAN13
      BarData=8801234567890
      BarText=True
      BarColor=0
      BarLeft=600
      BarTop=3000
      BarWidth=2800
      BarHeight=1500
END
BEGIN bar그리기(6)
      BarKind=QR
      BarData={바코드}
      BarText=True
      BarColor=0
      BarLeft=4000
      BarTop=3000
      BarWidth=2500
      BarHeight=1500
END
BEGIN bar그리기(7)
      BarKind=EAN13
      BarData=880123456789
      BarText=True
      BarColor=0
      BarLeft=7000
      BarTop=3000
      BarWidth=4000
      BarHeight=800
END
