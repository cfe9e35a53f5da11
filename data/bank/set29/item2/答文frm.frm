VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "计算器"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   360
      TabIndex        =   0
      Text            =   ""
      Top             =   360
      Width           =   1575
   End
   Begin VB.TextBox Text2 
      Height          =   375
      Left            =   2640
      TabIndex        =   1
      Text            =   ""
      Top             =   360
      Width           =   1575
   End
   Begin VB.Label Label1 
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   375
      Left            =   360
      TabIndex        =   2
      Top             =   1080
      Width           =   3855
   End
   Begin VB.CommandButton Command1 
      Caption         =   "+"
      Height          =   495
      Index           =   0
      Left            =   360
      TabIndex        =   3
      Top             =   1920
      Width           =   795
   End
   Begin VB.CommandButton Command1 
      Caption         =   "-"
      Height          =   495
      Index           =   1
      Left            =   1380
      TabIndex        =   4
      Top             =   1920
      Width           =   795
   End
   Begin VB.CommandButton Command1 
      Caption         =   "×"
      Height          =   495
      Index           =   2
      Left            =   2400
      TabIndex        =   5
      Top             =   1920
      Width           =   795
   End
   Begin VB.CommandButton Command1 
      Caption         =   "÷"
      Height          =   495
      Index           =   3
      Left            =   3420
      TabIndex        =   6
      Top             =   1920
      Width           =   795
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Command1_Click(Index As Integer)
    Dim a As Double, b As Double
    a = Val(Text1.Text)
    b = Val(Text2.Text)
    Select Case Index
        Case 0
            Label1.Caption = a + b
        Case 1
            Label1.Caption = a - b
        Case 2
            Label1.Caption = a * b
        Case 3
            Label1.Caption = a / b
    End Select
End Sub
